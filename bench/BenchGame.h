// The real game with a renderer of its stage, as the benchmarks of the screens play it.
#pragma once

#include "BuildSettings.h"
#include "app/GameFactory.h"
#include "platform/Runtime.h"
#include "platform/display/Clip.h"
#include "platform/render/StageRenderer.h"
#include "platform/render/SurfaceCache.h"
#include "platform/time/Clock.h"
#include "shell/GameRoot.h"

#include <sstream>
#include <stdexcept>
#include <string>

namespace tav::bench {

/// The services of a benchmark's game: the headless ones natively (BenchServices.cpp), the browser's own,
/// muted, in the browser's benchmarks (web/WebBenchServices.cpp).
void installBenchServices(Runtime& runtime);

struct Game {
    VirtualClock clock{30};
    Runtime runtime{clock};
    app::GameContent content;
    StageRenderer renderer{800, 600, 800, 600};
    long long pixelsRedrawn = 0;
    bool fromNothing = false; ///< every frame drawn with no pieces kept from before

    Game() {
        installBenchServices(runtime);
        std::ostringstream messages;
        content = app::loadGameContent(settings::ASSET_DIR, runtime.stage(), messages);
        if (!content.root) throw std::runtime_error(messages.str());
    }
    game::GameRoot& root() { return static_cast<game::GameRoot&>(*content.root); }
    void frame() {
        clock.advanceFrame();
        runtime.tick();
        if (fromNothing) renderer.cache()->clear();
        renderer.render(runtime.stage());
        pixelsRedrawn += renderer.lastFrame().pixelsRedrawn;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }
    Clip& clip(Container& parent, const char* name) {
        Clip* c = parent.getChildAs<Clip>(name);
        if (!c) throw std::runtime_error(std::string("no clip ") + name);
        return *c;
    }
};

/// Takes the game from the level select to the step `level` offers (1 the makeup, 2 the wardrobe), past the
/// new screen's opening transition.
inline void enterFromLevelSelect(Game& g, double level) {
    g.root().level = level;
    g.root().gotoAndStop("levelselect");
    g.root().Levelupfun();
    g.frames(30);
}

/// Takes the game from the level select to the makeup screen, past its opening transition.
inline void enterMakeup(Game& g) {
    enterFromLevelSelect(g, 1);
}

} // namespace tav::bench
