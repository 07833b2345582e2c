// The browser's benchmarks: the native benchmarks' screens in the same steady states, every frame timed
// with the page's clock (performance.now()). Prints one tab-separated line per case, which
// scripts/bench-web.sh turns into a table: "web-bench<TAB>case<TAB>frames<TAB>mean<TAB>median<TAB>p95".
#include "BenchGame.h"
#include "MakeupGame.h"
#include "ScreenSetups.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <functional>
#include <vector>

namespace tav::bench {
namespace {

/// Times `frames` calls of `frame` one by one, running `between` untimed after each, and prints their
/// mean, median and 95th percentile.
void timeFrames(const char* name, int frames, const std::function<void()>& frame,
                const std::function<void()>& between = {}) {
    std::vector<double> ms;
    ms.reserve(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const double start = emscripten_get_now();
        frame();
        ms.push_back(emscripten_get_now() - start);
        if (between) between();
    }
    double total = 0;
    for (double m : ms)
        total += m;
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    const double p95 = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
    std::printf("web-bench\t%s\t%d\t%.3f\t%.3f\t%.3f\n", name, frames, total / frames, median, p95);
    std::fflush(stdout);
}

void fullRedraw(const char* name, Game& g) {
    timeFrames(name, 60, [&] {
        g.renderer.invalidateAll();
        g.renderer.render(g.runtime.stage());
    });
}

// Warm as the native steady benchmarks are: every loop of the screen played twice first, so that the
// renderer keeps its pieces.
constexpr int WARM_FRAMES = 200;
constexpr int STEADY_FRAMES = 300;

void title() {
    const double start = emscripten_get_now();
    Game g;
    g.frame();
    const double loaded = emscripten_get_now() - start;
    std::printf("web-bench\tlibrary loaded and first frame drawn\t1\t%.3f\t%.3f\t%.3f\n", loaded, loaded,
                loaded);
    settleTitle(g);
    fullRedraw("title full redraw", g);
    g.frames(WARM_FRAMES);
    timeFrames("title steady frame", STEADY_FRAMES, [&] { g.frame(); });
}

void story() {
    {
        Game g;
        Clip& story = startStory(g);
        for (int pass = 0; pass < 2; ++pass) {
            story.gotoAndPlay(2);
            g.frames(STORY_FRAMES);
        }
        story.gotoAndPlay(2);
        timeFrames("story playing every scene", STORY_FRAMES, [&] { g.frame(); });
    }
    Game g;
    waitOnPlayButton(g);
    fullRedraw("story full redraw", g);
    g.frames(WARM_FRAMES);
    timeFrames("story waiting frame", STEADY_FRAMES, [&] { g.frame(); });
}

// The lipstick over the lips, one pointer move a frame; after the last piece the colour is chosen again
// (untimed), so that every pass reveals the pieces anew.
void makeup() {
    MakeupGame g;
    g.frames(2);
    fullRedraw("makeup full redraw", g);
    const std::vector<Point> stroke = g.strokeOver(PAINTING_TOOL);
    g.startPainting(PAINTING_TOOL, PAINTING_COLOUR, stroke.front());
    std::size_t at = 0;
    auto paint = [&] {
        g.input(InputEvent::Kind::PointerMove, stroke[at]);
        g.frame();
    };
    auto next = [&] {
        if (++at < stroke.size()) return;
        at = 0;
        g.input(InputEvent::Kind::PointerUp, stroke.back());
        g.startPainting(PAINTING_TOOL, PAINTING_COLOUR, stroke.front());
    };
    for (std::size_t i = 0; i < 2 * stroke.size(); ++i) {
        paint();
        next();
    }
    timeFrames("makeup painting frame", STEADY_FRAMES, paint, next);
}

} // namespace
} // namespace tav::bench

int main() {
    try {
        tav::bench::title();
        tav::bench::story();
        tav::bench::makeup();
    } catch (const std::exception& e) {
        std::printf("web-bench: failed: %s\n", e.what());
        return 1;
    }
    std::printf("web-bench: done\n");
    return 0;
}
