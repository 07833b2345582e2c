// What the makeup screen costs: one frame while the brush moves and paints (the pointer move with its hit
// tests, the tick and the redraw of what changed), and rebuilding a full makeup record on a face.
#include "FullFace.h"
#include "MakeupGame.h"
#include "app/ObjectPath.h"
#include "makeover/FaceLayers.h"
#include "makeover/LayerParts.h"
#include "makeover/MakeupReplay.h"
#include "shell/GameRoot.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace tav {
namespace {

using bench::MakeupGame;
using bench::paintWholeFace;
using game::GameRoot;

// The lipstick moves over the lips piece by piece, one pointer move a frame; after each pass the colour is
// chosen again (outside the timing) so that every pass reveals the pieces anew.
void BM_MakeupPaintingFrame(benchmark::State& state) {
    MakeupGame g;
    const std::vector<Point> stroke = g.strokeOver(bench::PAINTING_TOOL);
    g.startPainting(bench::PAINTING_TOOL, bench::PAINTING_COLOUR, stroke.front());
    std::size_t at = 0;
    long long pixels = 0;
    for (auto _ : state) {
        g.input(InputEvent::Kind::PointerMove, stroke[at]);
        g.frame();
        pixels += g.renderer.lastFrame().pixelsRedrawn;
        if (++at == stroke.size()) {
            state.PauseTiming();
            at = 0;
            g.input(InputEvent::Kind::PointerUp, stroke.back());
            g.startPainting(bench::PAINTING_TOOL, bench::PAINTING_COLOUR, stroke.front());
            state.ResumeTiming();
        }
    }
    state.counters["pixels_redrawn"] =
        benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MakeupPaintingFrame)->Unit(benchmark::kMillisecond);

// The game's part of that frame alone: the pointer move with the stage's hit test, the brush's seven hiding
// rules and the paint handler's point tests, without the tick and the redraw.
void BM_MakeupPaintingMove(benchmark::State& state) {
    MakeupGame g;
    const std::vector<Point> stroke = g.strokeOver(bench::PAINTING_TOOL);
    g.startPainting(bench::PAINTING_TOOL, bench::PAINTING_COLOUR, stroke.front());
    std::size_t at = 0;
    for (auto _ : state) {
        g.input(InputEvent::Kind::PointerMove, stroke[at]);
        at = (at + 1) % stroke.size();
    }
}
BENCHMARK(BM_MakeupPaintingMove)->Unit(benchmark::kMicrosecond);

// A record with all six cosmetics, every piece revealed and both cheeks full, replayed onto a face that
// shows another full record, and back.
void BM_MakeupReplay(benchmark::State& state) {
    MakeupGame g;
    Container& face = *g.find("doll").asContainer();
    game::MakeUpRecord records[2];
    for (int r = 0; r < 2; ++r) {
        paintWholeFace(
            face, [r](const game::FaceLayer&) { return 2 + r; }, records[r]);
    }
    int next = 0;
    for (auto _ : state) {
        game::replayMakeUp(face, records[next]);
        next = 1 - next;
    }
}
BENCHMARK(BM_MakeupReplay)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tav
