// Frame-loop and hit-test costs of the runtime on trees of the sizes the game's screens reach.
#include "platform/Runtime.h"
#include "platform/display/Clip.h"
#include "platform/display/Shape.h"
#include "platform/time/Clock.h"
#include "platform/timeline/ClipLibrary.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace tav {
namespace {

// A five-pointed star whose ten corners lie 36 degrees apart, alternating between radius r and
// 0.45 r. The centre is at (r, r), so the corners stay within 0..2r: for r = 20 the first is (20,
// 0) and the second about (25.3, 12.7).
std::shared_ptr<const ShapeContent> starArt(double r) {
    VectorPath p;
    for (int i = 0; i < 10; ++i) {
        double radius = (i % 2 == 0) ? r : r * 0.45;
        double a = i * std::numbers::pi / 5;
        double x = r + radius * std::sin(a), y = r - radius * std::cos(a);
        if (i == 0)
            p.moveTo(x, y);
        else
            p.lineTo(x, y);
    }
    p.close();
    auto c = std::make_shared<ShapeContent>();
    c->graphics.push_back({p, Color{0xffcc33, 1}, FillRule::NonZero, Stroke{Color{0x884400, 1}, 2}});
    c->computeBounds();
    return c;
}

/// A library with a 12-frame spinner whose shape turns a little on every frame.
std::shared_ptr<ClipLibrary> spinnerLibrary() {
    auto lib = ClipLibrary::make();
    auto s = std::make_unique<Symbol>();
    s->name = "Spinner";
    s->totalFrames = 12;
    s->frames.resize(12);
    auto art = starArt(8);
    for (int f = 0; f < 12; ++f) {
        FrameElement e;
        // The same placement and the same art on every frame, so that frames differ only in
        // rotation: 0 degrees on the first, 330 on the last, then round again.
        e.placementId = 1;
        e.kind = ElementKind::Shape;
        e.shape = art;
        e.transform.rotation = f * 30;
        s->frames[static_cast<std::size_t>(f)].push_back(e);
    }
    lib->addSymbol(std::move(s));
    return lib;
}

// Each of the 100 groups counts 1 for itself, 2 for the spinner and its shape and 17 for still
// shapes: 20 * 100 = 2000. The groups stand in a grid of ten by ten.
void BM_TickOf2000ObjectsWith100PlayingClips(benchmark::State& state) {
    VirtualClock clock(30);
    Runtime runtime(clock);
    auto lib = spinnerLibrary();
    auto art = starArt(6);
    int objects = 0;
    for (int g = 0; g < 100; ++g) {
        auto group = std::make_shared<Container>();
        group->setPosition((g % 10) * 80.0, (g / 10) * 60.0);
        runtime.stage().addChild(group);
        ++objects;
        auto spinner = lib->create("Spinner");
        group->addChild(spinner);
        objects += 2; // the clip and its shape
        for (int k = 0; k < 17; ++k, ++objects) {
            auto shape = std::make_shared<Shape>(art);
            shape->setPosition(k * 3.0, k * 2.0);
            group->addChild(shape);
        }
    }
    // A few enter-frame listeners, as screens have.
    int enterFrames = 0;
    // The stage's first 20 children are groups, so the listeners sit on containers and not on the
    // playing clips.
    for (int i = 0; i < 20; ++i)
        runtime.stage().getChildAt(i)->addEventListener(
            Event::ENTER_FRAME, Listener::make([&enterFrames](Event&) { ++enterFrames; }));
    for (auto _ : state) {
        // The virtual clock moves only when told to, so each tick is given exactly one new frame.
        clock.advanceFrame();
        runtime.tick();
    }
    state.counters["objects"] = objects;
    benchmark::DoNotOptimize(enterFrames);
}
BENCHMARK(BM_TickOf2000ObjectsWith100PlayingClips);

// Twenty groups of twenty shapes, in five columns and four rows. Each group is turned 7 degrees
// further than the one before, up to 133, so most tests have to go through a rotated matrix.
void BM_PointerHitTestAmong400Shapes(benchmark::State& state) {
    VirtualClock clock(30);
    Runtime runtime(clock);
    auto art = starArt(20);
    for (int g = 0; g < 20; ++g) {
        auto group = std::make_shared<Container>();
        group->setPosition((g % 5) * 160.0, (g / 5) * 150.0);
        group->setRotation(g * 7.0);
        runtime.stage().addChild(group);
        for (int k = 0; k < 20; ++k) {
            auto shape = std::make_shared<Shape>(art);
            shape->setPosition((k % 5) * 30.0, (k / 5) * 30.0);
            group->addChild(shape);
        }
    }
    // A small generator with a fixed start gives the same points in each run at almost no cost
    // inside the timed loop. Unsigned overflow simply wraps, and the remainders keep x in 0..799
    // and y in 0..599.
    std::uint32_t seed = 12345;
    for (auto _ : state) {
        seed = seed * 1664525u + 1013904223u;
        Point p{double(seed % 800), double((seed >> 10) % 600)};
        benchmark::DoNotOptimize(runtime.stage().hitTarget(p));
    }
}
BENCHMARK(BM_PointerHitTestAmong400Shapes);

} // namespace
} // namespace tav
