// --preloader in both hosts: the section is shown over the game's root, where input scripts reach it.
#include "BuildSettings.h"
#include "app/RunArgs.h"
#include "app/desktop/DesktopHost.h"
#include "platform/Runtime.h"
#include "platform/display/Clip.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace tav::promo {
namespace {

// Runs the program through both of its hosts with the preloader option and checks that the section
// turns up. The headless host is judged by exit code, error text and a screenshot, the desktop
// host by a callback that looks at the live stage.
TEST(PreloaderHostsTest, TheHeadlessHostPlaysThePreloaderScriptOnlyWhenAsked) {
    test::TempFolder shots;
    const std::string script = std::string(TAVIRELLE_SOURCE_DIR) + "/assets/scripts/preloader.txt";
    const std::string folder = shots.path().string();
    std::string err;
    EXPECT_EQ(test::runArgs(
                  {"--headless", "--preloader", "--script", script.c_str(), "--shots", folder.c_str()}, err),
              0)
        << err;
    EXPECT_TRUE(std::filesystem::exists(shots / "preloader.png"));
    // The same script without --preloader must end with exit code 2 and an error naming the
    // preloader.
    EXPECT_EQ(test::runArgs({"--headless", "--script", script.c_str(), "--shots", folder.c_str()}, err), 2);
    EXPECT_NE(err.find("preloader"), std::string::npos) << err;
}

TEST(PreloaderHostsTest, TheDesktopHostShowsItOverTheRoot) {
    // SDL's dummy video driver lets the desktop host run on a machine without a display.
    test::ScopedEnv video("SDL_VIDEODRIVER", "dummy");
    app::DesktopOptions options;
    options.assetsDir = settings::ASSET_DIR;
    options.mute = true;
    options.preloader = true;
    std::string shown;
    // The callback notes the name of the root's last child, which is drawn on top, and then queues
    // a quit event. Without that event run() would have nothing here to end it.
    options.afterFrame = [&](Runtime& runtime, std::uint64_t) {
        auto* root = dynamic_cast<Clip*>(runtime.stage().getChildAt(0));
        if (root && root->numChildren() > 0) shown = root->getChildAt(root->numChildren() - 1)->name();
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    };
    std::ostringstream messages;
    EXPECT_EQ(app::DesktopHost(options, messages).run(), 0) << messages.str();
    EXPECT_EQ(shown, "preloader");
}

} // namespace
} // namespace tav::promo
