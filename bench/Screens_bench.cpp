// What the game's own screens cost a frame on the desktop: the title drawn in full, and one frame of the
// story animation playing (the tick plus the redraw of what changed), on the real art.
#include "BuildSettings.h"
#include "app/GameFactory.h"
#include "app/HeadlessServices.h"
#include "platform/Runtime.h"
#include "platform/display/Clip.h"
#include "platform/render/StageRenderer.h"
#include "platform/time/Clock.h"
#include "shell/GameRoot.h"

#include <benchmark/benchmark.h>

#include <sstream>

namespace tav {
namespace {

struct Game {
    VirtualClock clock{30};
    Runtime runtime{clock};
    app::GameContent content;
    StageRenderer renderer{800, 600, 800, 600};

    Game() {
        app::HeadlessOptions options;
        options.assetsDir = settings::ASSET_DIR;
        app::installHeadlessServices(runtime, options);
        std::ostringstream messages;
        content = app::loadGameContent(settings::ASSET_DIR, runtime.stage(), messages);
        if (!content.root) throw std::runtime_error(messages.str());
    }
    game::GameRoot& root() { return static_cast<game::GameRoot&>(*content.root); }
    void frame() {
        clock.advanceFrame();
        runtime.tick();
        renderer.render(runtime.stage());
    }
    Clip* child(const char* name) { return root().getChildAs<Clip>(name); }
};

void BM_TitleFullFrame(benchmark::State& state) {
    Game g;
    for (int n = 0; n < 45; ++n)
        g.frame(); // the intro has settled on its start button
    for (auto _ : state) {
        g.renderer.invalidateAll();
        benchmark::DoNotOptimize(g.renderer.render(g.runtime.stage()));
    }
}
BENCHMARK(BM_TitleFullFrame)->Unit(benchmark::kMillisecond);

// One frame of the story as it plays: frames 2 to 320 over and over, so the average covers every scene.
void BM_StoryFrame(benchmark::State& state) {
    Game g;
    g.root().gotoAndStop("storyline");
    Clip* story = g.child("ani1");
    story->gotoAndPlay(2);
    g.frame();
    for (auto _ : state) {
        if (story->currentFrame() >= 320) story->gotoAndPlay(2);
        g.frame();
    }
}
BENCHMARK(BM_StoryFrame)->Unit(benchmark::kMillisecond);

// One frame of the title while it waits for start: only its small loops and the slideshow change.
void BM_TitleWaitingFrame(benchmark::State& state) {
    Game g;
    for (int n = 0; n < 45; ++n)
        g.frame();
    for (auto _ : state)
        g.frame();
}
BENCHMARK(BM_TitleWaitingFrame)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tav
