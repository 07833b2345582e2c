// Draws one symbol of the clip library into a PNG, for artists and art generators checking their work:
//   tavirelle_preview SYMBOL OUT.png [--frame N] [--set PATH=FRAME]... [--size WxH] [--at X,Y] [--scale S]
//                     [--bg RRGGBB] [--assets DIR]
// The symbol's instance is built with the game's clip classes (their scripts find no game root here, so
// they only stop their clips), stopped on --frame, with each --set
// child (an instance-name path such as "doll1/dress") stopped on its frame, then drawn with its origin at
// --at and scaled by --scale.
#include "BuildSettings.h"
#include "app/ObjectPath.h"
#include "platform/Runtime.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Clip.h"
#include "platform/io/Picture.h"
#include "platform/io/Png.h"
#include "platform/time/Clock.h"
#include "platform/timeline/ClipLibrary.h"
#include "shell/GameClasses.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

int usage() {
    std::cerr << "usage: tavirelle_preview SYMBOL OUT.png [--frame N] [--set PATH=FRAME]... [--size WxH] "
                 "[--at X,Y] [--scale S] [--bg RRGGBB] [--assets DIR]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    using namespace tav;
    std::vector<std::string> positional;
    std::vector<std::pair<std::string, int>> sets;
    std::string assets = settings::ASSET_DIR;
    int frame = 1, width = 800, height = 600;
    double atX = 0, atY = 0, scale = 1;
    unsigned background = 0xffffff;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--frame")
            frame = std::atoi(next().c_str());
        else if (a == "--set") {
            std::string s = next();
            auto eq = s.find('=');
            if (eq == std::string::npos) return usage();
            sets.emplace_back(s.substr(0, eq), std::atoi(s.c_str() + eq + 1));
        } else if (a == "--size") {
            if (std::sscanf(next().c_str(), "%dx%d", &width, &height) != 2) return usage();
        } else if (a == "--at") {
            if (std::sscanf(next().c_str(), "%lf,%lf", &atX, &atY) != 2) return usage();
        } else if (a == "--scale")
            scale = std::atof(next().c_str());
        else if (a == "--bg")
            background = static_cast<unsigned>(std::strtoul(next().c_str(), nullptr, 16));
        else if (a == "--assets")
            assets = next();
        else if (!a.empty() && a[0] == '-')
            return usage();
        else
            positional.push_back(a);
    }
    if (positional.size() != 2 || width <= 0 || height <= 0) return usage();

    VirtualClock clock(30);
    Runtime runtime(clock);
    game::registerGameClasses();
    auto library = ClipLibrary::make();
    if (auto loaded = library->loadDirectory(assets + "/clips"); !loaded.ok()) {
        std::cerr << loaded.error << "\n";
        return 1;
    }
    auto clip = library->create(positional[0]);
    if (!clip) {
        std::cerr << "no symbol \"" << positional[0] << "\"\n";
        return 1;
    }
    clip->gotoAndStop(frame);
    for (const auto& [path, childFrame] : sets) {
        app::PathLookup found = app::resolvePath(*clip, path);
        Clip* child = found.object ? found.object->asClip() : nullptr;
        if (!child) {
            std::cerr << path << ": " << (found.error.empty() ? "not a clip" : found.error) << "\n";
            return 1;
        }
        child->gotoAndStop(childFrame);
    }
    BitmapData picture(width, height, 0xff000000u | background);
    drawObjectInto(*clip, picture, Matrix{scale, 0, 0, scale, atX, atY});
    if (auto written = writePng(picture, positional[1]); !written.ok) {
        std::cerr << written.error << "\n";
        return 1;
    }
    return 0;
}
