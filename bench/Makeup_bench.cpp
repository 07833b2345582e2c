// What the makeup screen costs: one frame while the brush moves and paints (the pointer move with its hit
// tests, the tick and the redraw of what changed), and rebuilding a full makeup record on a face.
#include "BenchGame.h"
#include "app/ObjectPath.h"
#include "makeover/FaceLayers.h"
#include "makeover/LayerParts.h"
#include "makeover/MakeupReplay.h"
#include "makeover/MakeupTools.h"
#include "platform/display/Stage.h"
#include "shell/GameRoot.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace tav {
namespace {

using game::GameRoot;

struct MakeupGame : bench::Game {
    MakeupGame() { bench::enterMakeup(*this); }
    DisplayObject& find(const std::string& path) {
        DisplayObject* o = app::resolvePath(root(), path).object;
        if (!o) throw std::runtime_error("no " + path);
        return *o;
    }
    void input(InputEvent::Kind kind, Point p) {
        runtime.queueInput({kind, p, 0});
        runtime.deliverInput();
    }
    void tap(const std::string& path) {
        std::optional<Point> p = app::findTapPoint(runtime.stage(), find(path));
        if (!p) throw std::runtime_error("cannot tap " + path);
        input(InputEvent::Kind::PointerMove, *p);
        input(InputEvent::Kind::PointerDown, *p);
        input(InputEvent::Kind::PointerUp, *p);
    }
    /// Points on every hit piece of tool k's layer, in piece order.
    std::vector<Point> strokeOver(int k) {
        const std::string hits = "doll/tat/" + std::string(game::makeupTool(k).layer.instance) + "/htarea";
        std::vector<Point> points;
        auto* group = find(hits).asContainer();
        for (int i = 0; i < group->numChildren(); ++i)
            if (std::optional<Point> p = app::findShapePoint(*group->getChildAt(i))) points.push_back(*p);
        return points;
    }
    /// Picks tool k's colour n and presses the brush on the face at `p`.
    void startPainting(int k, int n, Point p) {
        tap("facc" + std::to_string(k));
        tap("ipn/" + game::makeupTool(k).item(n));
        input(InputEvent::Kind::PointerMove, p);
        input(InputEvent::Kind::PointerDown, p);
        if (!root().g1) throw std::runtime_error("the press did not reach the brush");
        frame();
    }
};

// The lipstick moves over the lips piece by piece, one pointer move a frame; after each pass the colour is
// chosen again (outside the timing) so that every pass reveals the pieces anew.
void BM_MakeupPaintingFrame(benchmark::State& state) {
    MakeupGame g;
    const std::vector<Point> stroke = g.strokeOver(4);
    g.startPainting(4, 3, stroke.front());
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
            g.startPainting(4, 3, stroke.front());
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
    const std::vector<Point> stroke = g.strokeOver(4);
    g.startPainting(4, 3, stroke.front());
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
        game::MakeUpFrames frames;
        for (const game::FaceLayer& desc : game::FACE_LAYERS) {
            Clip& layer = *game::layerOf(face, desc);
            const int colour = 2 + r;
            layer.gotoAndStop(colour);
            frames.*(desc.frame) = colour;
            if (Container* hits = layer.getChildAs<Container>(game::HIT_GROUP))
                for (const auto& hit : hits->children())
                    if (auto p = app::findShapePoint(*hit)) game::revealPiecesAt(layer, *p);
            game::setCheekOpacity(layer, 0, 1);
            game::setCheekOpacity(layer, 1, 1);
        }
        game::storeMakeUp(face, frames, records[r]);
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
