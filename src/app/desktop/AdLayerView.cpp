#include "app/desktop/AdLayerView.h"

#include "platform/ads/house/HouseAdNetwork.h"
#include "platform/render/SurfaceCache.h"

#include <algorithm>
#include <vector>

namespace tav::app {

namespace {
// The strip's colour while no banner has arrived.
constexpr std::uint32_t EMPTY_STRIP = 0xfff6e8f4;
} // namespace

// One ad stage drawn into its own frame, at the size of its area of the window.
struct AdLayerView::Layer {
    Stage& stage;
    StageRenderer renderer;
    int width = 0, height = 0;

    Layer(Stage& s, int w, int h)
        : stage(s), renderer(s.stageWidth(), s.stageHeight(), w, h), width(w), height(h) {}
    void resize(int w, int h) {
        if (w == width && h == height) return;
        width = w;
        height = h;
        renderer.resize(std::max(w, 1), std::max(h, 1)); // the next render is all of it
    }
    void render(const PixelRect& area, WindowLayers& window) {
        resize(area.width, area.height);
        const std::vector<PixelRect> drawn = renderer.render(stage);
        for (const PixelRect& r : drawn)
            window.changed(intersect(offset(r, area.x, area.y), area));
        // An ad's picture changes a few times a minute (a new banner, the close button under the pointer),
        // so the pieces kept for redrawing it (over 3 MB for the interstitial's backdrop and art) would be
        // memory held for nothing; its frame keeps what shows, and a redraw is the same from nothing.
        if (!drawn.empty()) renderer.cache()->clear();
    }
};

AdLayerView::AdLayerView(std::shared_ptr<house::HouseAdNetwork> network, ViewSize stage)
    : _network(std::move(network)), _stage(stage),
      _banner(std::make_unique<Layer>(_network->bannerStage(), 1, 1)),
      _cover(std::make_unique<Layer>(_network->coverStage(), 1, 1)) {}

AdLayerView::~AdLayerView() = default;

bool AdLayerView::stripOnTop() const {
    return _network->bannerEdge() == VerticalAlignment::Top;
}

ViewSize AdLayerView::screen() const {
    return {_stage.width, _stage.height + house::HouseAdNetwork::BANNER_HEIGHT};
}

AdStripLayout AdLayerView::layout(const PixelRect& screen) const {
    AdStripLayout split = adStripLayout(screen.width, screen.height, _stage,
                                        house::HouseAdNetwork::BANNER_HEIGHT, stripOnTop());
    for (PixelRect* part : {&split.banner, &split.stage}) {
        part->x += screen.x;
        part->y += screen.y;
    }
    return split;
}

bool AdLayerView::takePointer(InputEvent& input) {
    if (input.kind != InputEvent::Kind::PointerMove && input.kind != InputEvent::Kind::PointerDown &&
        input.kind != InputEvent::Kind::PointerUp)
        return false;
    const ScreenPoint at =
        splitScreenPoint(input.point, _stage, house::HouseAdNetwork::BANNER_HEIGHT, stripOnTop());
    if (!at.inStrip) {
        // Over the stage; a full-screen ad there takes it from the runtime's pointer filter.
        input.point = at.point;
        return false;
    }
    if (!_network->bannerShown()) return true; // an empty strip takes the pointer and does nothing
    Stage& banner = _network->bannerStage();
    banner.pointerMove(at.point);
    if (input.kind == InputEvent::Kind::PointerDown) banner.pointerDown();
    if (input.kind == InputEvent::Kind::PointerUp) banner.pointerUp();
    return true;
}

std::optional<bool> AdLayerView::handCursor() const {
    if (_pointerInStrip) return _network->bannerShown() && _network->bannerStage().wantsHandCursor();
    if (_network->cover() != house::HouseAdNetwork::Cover::None)
        return _network->coverStage().wantsHandCursor();
    return std::nullopt;
}

void AdLayerView::render(const PixelRect& screen, WindowLayers& window) {
    _layout = layout(screen);
    // A layer's frame is made at its size when it first shows: most runs never show a full-screen ad.
    if (_network->bannerShown()) _banner->render(_layout.banner, window);
    if (_network->cover() != house::HouseAdNetwork::Cover::None) _cover->render(_layout.stage, window);
}

void AdLayerView::addLayers(std::vector<WindowLayer>& layers) const {
    layers.push_back({_layout.banner, nullptr, EMPTY_STRIP});
    if (_network->bannerShown()) layers.push_back({_layout.banner, &_banner->renderer.frame()});
    if (_network->cover() != house::HouseAdNetwork::Cover::None)
        layers.push_back({_layout.stage, &_cover->renderer.frame()});
}

} // namespace tav::app
