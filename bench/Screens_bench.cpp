// What the game's own screens cost a frame on the desktop, on the real art. For every screen there is a
// full redraw and its steady frames (the game step plus the redraw of what changed). Each steady benchmark
// first plays the same frames with every frame a full redraw, in the same run, and reports `vs_full`, how
// many times cheaper its frames are than that, so the figure holds on a busy machine.
#include "BenchGame.h"
#include "ScreenSetups.h"
#include "app/ObjectPath.h"
#include "platform/display/Clip.h"
#include "platform/io/Jpeg.h"
#include "platform/io/Picture.h"
#include "platform/render/StageRenderer.h"
#include "platform/render/SurfaceCache.h"
#include "platform/time/Clock.h"
#include "shell/GameRoot.h"
#include "shell/StoryLine3.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tav {
namespace {

using bench::enterLevelSelect;
using bench::enterMakeup;
using bench::Game;
using bench::settleTitle;
using bench::startStory;
using bench::waitOnPlayButton;

using BenchClock = std::chrono::steady_clock;

double msSince(BenchClock::time_point start) {
    return std::chrono::duration<double, std::milli>(BenchClock::now() - start).count();
}

void fullRedraw(benchmark::State& state, Game& g) {
    for (auto _ : state) {
        g.renderer.invalidateAll();
        benchmark::DoNotOptimize(g.renderer.render(g.runtime.stage()).data());
    }
}

/// Runs `step` (which plays `framesPerStep` frames) over and over and reports the time per frame. Before
/// that, the same for `fullSteps` runs of the step with every frame a full redraw: drawn from nothing
/// (`full_ms`, what every frame cost before the renderer kept pieces of its drawing) and with the pieces
/// kept (`warm_full_ms`); `vs_full` and `vs_warm_full` say how many times cheaper a steady frame is.
void steadyFrames(benchmark::State& state, Game& g, int framesPerStep, int fullSteps,
                  const std::function<void()>& step) {
    g.renderer.setDirtyRegionsEnabled(false);
    auto timeFullSteps = [&] {
        const auto begin = BenchClock::now();
        for (int i = 0; i < fullSteps; ++i)
            step();
        return msSince(begin) / (fullSteps * framesPerStep);
    };
    g.fromNothing = true;
    const double fullMs = timeFullSteps();
    g.fromNothing = false;
    // The renderer keeps a piece from its second use on: play every loop of the screen twice first.
    const int warmSteps = std::max(2, 200 / framesPerStep);
    for (int i = 0; i < warmSteps; ++i)
        step();
    const double warmFullMs = timeFullSteps();
    g.renderer.setDirtyRegionsEnabled(true);
    for (int i = 0; i < warmSteps; ++i)
        step();
    g.renderer.invalidateAll();
    g.renderer.render(g.runtime.stage());
    g.pixelsRedrawn = 0;
    const SurfaceCache::Stats cacheBefore = g.renderer.cache()->stats();
    const auto start = BenchClock::now();
    for (auto _ : state)
        step();
    const double frames = static_cast<double>(state.iterations()) * framesPerStep;
    const double frameMs = msSince(start) / frames;
    state.counters["ms_per_frame"] = frameMs;
    state.counters["full_ms"] = fullMs;
    state.counters["vs_full"] = fullMs / frameMs;
    state.counters["warm_full_ms"] = warmFullMs;
    state.counters["vs_warm_full"] = warmFullMs / frameMs;
    state.counters["px_per_frame"] = static_cast<double>(g.pixelsRedrawn) / frames;
    const SurfaceCache::Stats cache = g.renderer.cache()->stats();
    state.counters["pieces_made_per_frame"] = static_cast<double>(cache.misses - cacheBefore.misses) / frames;
    state.counters["cache_MB"] = static_cast<double>(cache.bytes) / (1 << 20);
}

void BM_TitleFullFrame(benchmark::State& state) {
    Game g;
    settleTitle(g);
    fullRedraw(state, g);
}
BENCHMARK(BM_TitleFullFrame)->Unit(benchmark::kMillisecond);

void BM_TitleWaitingFrame(benchmark::State& state) {
    Game g;
    settleTitle(g);
    steadyFrames(state, g, 1, 20, [&] { g.frame(); });
}
BENCHMARK(BM_TitleWaitingFrame)->Unit(benchmark::kMillisecond);

// The story from its second frame to its play button: one iteration plays every scene.
void BM_StoryFullFrame(benchmark::State& state) {
    Game g;
    Clip& story = startStory(g);
    story.gotoAndStop(game::StoryLine3::PLAY_BUTTON_FRAME / 2);
    g.frame();
    fullRedraw(state, g);
}
BENCHMARK(BM_StoryFullFrame)->Unit(benchmark::kMillisecond);

void BM_StoryPlayingEveryScene(benchmark::State& state) {
    Game g;
    Clip& story = startStory(g);
    story.gotoAndStop(game::StoryLine3::PLAY_BUTTON_FRAME / 2);
    g.frame();
    steadyFrames(state, g, bench::STORY_FRAMES, 1, [&] {
        story.gotoAndPlay(2);
        g.frames(bench::STORY_FRAMES);
    });
}
BENCHMARK(BM_StoryPlayingEveryScene)->Unit(benchmark::kMillisecond);

// The story stopped on its play button.
void BM_StoryWaitingFullFrame(benchmark::State& state) {
    Game g;
    waitOnPlayButton(g);
    fullRedraw(state, g);
}
BENCHMARK(BM_StoryWaitingFullFrame)->Unit(benchmark::kMillisecond);

void BM_StoryWaitingFrame(benchmark::State& state) {
    Game g;
    waitOnPlayButton(g);
    steadyFrames(state, g, 1, 20, [&] { g.frame(); });
}
BENCHMARK(BM_StoryWaitingFrame)->Unit(benchmark::kMillisecond);

// The level select as its open button unlocks: one iteration plays the lock's whole animation.
void BM_LevelSelectFullFrame(benchmark::State& state) {
    Game g;
    enterLevelSelect(g);
    fullRedraw(state, g);
}
BENCHMARK(BM_LevelSelectFullFrame)->Unit(benchmark::kMillisecond);

void BM_LevelSelectUnlockFrame(benchmark::State& state) {
    Game g;
    Clip& lock = enterLevelSelect(g);
    constexpr int FRAMES = 30;
    steadyFrames(state, g, FRAMES, 2, [&] {
        lock.gotoAndPlay(2);
        g.frames(FRAMES);
    });
}
BENCHMARK(BM_LevelSelectUnlockFrame)->Unit(benchmark::kMillisecond);

// The makeup screen as it opens, drawn from nothing and with the cache warm; its painting frames are in
// Makeup_bench.cpp.
void BM_MakeupFullFrameFromNothing(benchmark::State& state) {
    Game g;
    enterMakeup(g);
    for (auto _ : state) {
        g.renderer.cache()->clear();
        g.renderer.invalidateAll();
        benchmark::DoNotOptimize(g.renderer.render(g.runtime.stage()).data());
    }
}
BENCHMARK(BM_MakeupFullFrameFromNothing)->Unit(benchmark::kMillisecond);

void BM_MakeupFullFrame(benchmark::State& state) {
    Game g;
    enterMakeup(g);
    g.frames(2);
    fullRedraw(state, g);
}
BENCHMARK(BM_MakeupFullFrame)->Unit(benchmark::kMillisecond);

// The wardrobe after a choice: each step presses the next dress of the panel's first page, which dresses
// the doll, starts a sparkle and moves the glow, then plays one frame (the game step plus the redraw). The
// sparkle of the step before is taken away first, as it has played out by the time a player chooses again.
void enterWardrobe(Game& g) {
    bench::enterFromLevelSelect(g, 2);
}

void BM_WardrobeFullFrame(benchmark::State& state) {
    Game g;
    enterWardrobe(g);
    fullRedraw(state, g);
}
BENCHMARK(BM_WardrobeFullFrame)->Unit(benchmark::kMillisecond);

/// Points where a press reaches each dress of the panel's first page.
std::vector<Point> firstPageItems(Game& g) {
    Container& panel = g.clip(g.clip(g.root(), "bg"), "panel");
    std::vector<Point> items;
    for (int n = 2; n <= 7; ++n) {
        DisplayObject* item = panel.getChildByName("dress" + std::to_string(n));
        std::optional<Point> p = item ? app::findTapPoint(g.runtime.stage(), *item) : std::nullopt;
        if (!p) throw std::runtime_error("cannot press dress" + std::to_string(n));
        items.push_back(*p);
    }
    return items;
}

void BM_WardrobeChoiceFrame(benchmark::State& state) {
    Game g;
    enterWardrobe(g);
    Container& sparkles = g.clip(g.root(), "cont");
    const std::vector<Point> items = firstPageItems(g);
    std::size_t next = 0;
    steadyFrames(state, g, 1, 24, [&] {
        sparkles.removeChildren();
        const Point p = items[next++ % items.size()];
        g.runtime.queueInput({InputEvent::Kind::PointerDown, p, 0});
        g.runtime.queueInput({InputEvent::Kind::PointerUp, p, 0});
        g.frame();
    });
}
BENCHMARK(BM_WardrobeChoiceFrame)->Unit(benchmark::kMillisecond);

// The pointer moving from one dress of the panel to the next, one frame each: the one it leaves loses its
// light, the one it reaches gains it.
void BM_WardrobeHoverFrame(benchmark::State& state) {
    Game g;
    enterWardrobe(g);
    const std::vector<Point> items = firstPageItems(g);
    std::size_t next = 0;
    steadyFrames(state, g, 1, 24, [&] {
        g.runtime.queueInput({InputEvent::Kind::PointerMove, items[next++ % items.size()], 0});
        g.frame();
    });
}
BENCHMARK(BM_WardrobeHoverFrame)->Unit(benchmark::kMillisecond);

// The camera's flash over the dressed doll, from the shutter to its last frame: one iteration plays the
// whole flash (the saving of the show page is in Photo_bench.cpp).
void BM_CameraFlashFrame(benchmark::State& state) {
    Game g;
    g.root().innerLevel = 1;
    g.root().gotoAndStop("gamepage2");
    g.root().Levelupfun();
    g.frames(30); // the transition has ended
    Clip& flash = g.clip(g.root(), "cflash");
    constexpr int FRAMES = 19;
    steadyFrames(state, g, FRAMES, 2, [&] {
        flash.gotoAndPlay(2);
        g.frames(FRAMES - 1);
    });
}
BENCHMARK(BM_CameraFlashFrame)->Unit(benchmark::kMillisecond);

// Saving the picture: the root drawn into an 800x600 picture on white, then the JPEG at quality 100.
void BM_SaveRootAsJpeg(benchmark::State& state) {
    Game g;
    settleTitle(g);
    for (auto _ : state) {
        const BitmapData picture = drawObjectToBitmap(g.root(), 800, 600, 0xFFFFFFFF);
        benchmark::DoNotOptimize(encodeJpeg(picture, 100).size());
    }
}
BENCHMARK(BM_SaveRootAsJpeg)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tav
