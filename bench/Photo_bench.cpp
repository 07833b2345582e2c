// What the show page costs: saving its picture (drawn, encoded and handed to the save dialog) and dressing
// and making up the display doll as another doll. The camera's flash frames are in Screens_bench.cpp.
#include "BenchGame.h"
#include "FullFace.h"
#include "app/ObjectPath.h"
#include "makeover/FaceLayers.h"
#include "makeover/LayerParts.h"
#include "makeover/MakeupReplay.h"
#include "photo/ShowPage.h"
#include "platform/events/MouseEvent.h"
#include "platform/io/Jpeg.h"
#include "platform/io/Picture.h"
#include "platform/io/SaveDialog.h"
#include "shell/GameRoot.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <stdexcept>

namespace tav {
namespace {

using bench::paintWholeFace;
using game::GameRoot;

/// A save dialog that takes the bytes and cancels at once, so that saving a thousand pictures keeps none.
class DiscardingSaveDialog final : public SaveDialog {
    void begin(SaveId id, std::vector<std::uint8_t>, const std::string&) override {
        finish(id, SaveOutcome::cancelled());
    }
};

/// The show page of a game whose five dolls wear different outfits and a full makeup each, live.
struct ShowGame : bench::Game {
    ShowGame() {
        auto saves = std::make_shared<DiscardingSaveDialog>();
        saves->attachTo(runtime);
        runtime.services().saves = saves;
        GameRoot& r = root();
        r.innerLevel = 6;
        r.gotoAndStop("gamepage3");
        r.Levelupfun();
        frames(30);
        recordFiveDolls();
        r.showIndollFun();
        frames(2);
    }
    Container& face() {
        DisplayObject* o = app::resolvePath(root(), "doll/doll/doll").object;
        if (!o || !o->asContainer()) throw std::runtime_error("no show page face doll/doll/doll");
        return *o->asContainer();
    }
    /// Doll n: dress 2n, hairstyle n + 1, a bag, and every cosmetic in colour n + 1 painted in full.
    void recordFiveDolls() {
        Container& f = face();
        for (int n = 1; n <= 5; ++n) {
            game::DollRecord& record = root().dollRecords[n];
            game::DressRecord outfit;
            outfit.dressFrame = 2 * n;
            outfit.hairFrame = n + 1;
            outfit.acc1Frame = 8;
            outfit.acc2Frame = 16 + n;
            record.dress = outfit;
            paintWholeFace(
                f, [n](const game::FaceLayer& desc) { return std::min(n + 1, desc.lastColourFrame); },
                record.makeUp);
        }
    }
    MouseEvent click() { return MouseEvent(MouseEvent::CLICK, true, {690, 540}, {0, 0}, false); }
};

// The save button's whole work: the click sound, hiding the nine controls, the 800x600 picture drawn through
// the stage renderer's pieces, the JPEG at quality 100, the save request, and the controls shown again.
void BM_SaveImage(benchmark::State& state) {
    ShowGame g;
    MouseEvent e = g.click();
    for (auto _ : state) {
        g.root().saveImage(e);
        state.PauseTiming();
        g.runtime.tick(); // the dialog's answer arrives, and the request is let go
        state.ResumeTiming();
    }
    const BitmapData picture = drawObjectToBitmap(g.root(), 800, 600, 0xFFFFFFFF);
    state.counters["jpeg_KB"] =
        static_cast<double>(encodeJpeg(picture, game::SAVED_PICTURE_QUALITY).size()) / 1024;
}
BENCHMARK(BM_SaveImage)->Unit(benchmark::kMillisecond);

// Its two parts apart: the picture of the page without its controls, and its encoding.
void BM_SaveImageDrawOnly(benchmark::State& state) {
    ShowGame g;
    for (std::string_view name : game::HIDDEN_IN_PICTURE)
        if (DisplayObject* control = g.root().getChildByName(name)) control->setVisible(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(drawObjectToBitmap(g.root(), 800, 600, 0xFFFFFFFF).data());
}
BENCHMARK(BM_SaveImageDrawOnly)->Unit(benchmark::kMillisecond);

void BM_SaveImageEncodeOnly(benchmark::State& state) {
    ShowGame g;
    const BitmapData picture = drawObjectToBitmap(g.root(), 800, 600, 0xFFFFFFFF);
    for (auto _ : state)
        benchmark::DoNotOptimize(encodeJpeg(picture, game::SAVED_PICTURE_QUALITY).size());
}
BENCHMARK(BM_SaveImageEncodeOnly)->Unit(benchmark::kMillisecond);

// One doll shown: her outfit on the display doll, then her six layers and every stroke, alternating between
// two dolls so that every layer changes.
void BM_ShowIndollFun(benchmark::State& state) {
    ShowGame g;
    for (auto _ : state) {
        g.root().initialCount = 1 - g.root().initialCount;
        g.root().showIndollFun();
    }
}
BENCHMARK(BM_ShowIndollFun)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tav
