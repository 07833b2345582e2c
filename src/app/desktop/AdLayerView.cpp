#include "app/desktop/AdLayerView.h"

#include "platform/ads/house/HouseAdNetwork.h"

#include <SDL.h>

namespace tav::app {

namespace {
// The strip's colour while no banner has arrived.
constexpr SDL_Color EMPTY_STRIP{246, 232, 244, 255};
} // namespace

// One ad stage drawn into its own texture.
struct AdLayerView::Layer {
    Stage& stage;
    StageRenderer renderer;
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    bool dirty = true;

    Layer(Stage& s, int w, int h)
        : stage(s), renderer(s.stageWidth(), s.stageHeight(), w, h), width(w), height(h) {}
    ~Layer() {
        if (texture) SDL_DestroyTexture(texture);
    }
    void resize(int w, int h) {
        if (w == width && h == height) return;
        width = w;
        height = h;
        renderer.resize(std::max(w, 1), std::max(h, 1));
        dirty = true;
    }
    bool render() {
        if (!renderer.render(stage).empty()) dirty = true;
        return dirty;
    }
    void draw(SDL_Renderer* sdl, const PixelRect& area) {
        const BitmapData& frame = renderer.frame();
        if (!texture || dirty) {
            int tw = 0, th = 0;
            if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
            if (!texture || tw != frame.width() || th != frame.height()) {
                if (texture) SDL_DestroyTexture(texture);
                texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                            std::max(frame.width(), 1), std::max(frame.height(), 1));
                if (!texture) return;
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
            }
            SDL_UpdateTexture(texture, nullptr, frame.data(), frame.stride());
            dirty = false;
        }
        const SDL_Rect dst{area.x, area.y, area.width, area.height};
        SDL_RenderCopy(sdl, texture, nullptr, &dst);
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

bool AdLayerView::render(const PixelRect& screen) {
    _layout = layout(screen);
    _banner->resize(_layout.banner.width, _layout.banner.height);
    _cover->resize(_layout.stage.width, _layout.stage.height);
    bool changed = _generation != _network->generation();
    _generation = _network->generation();
    if (_network->bannerShown()) changed = _banner->render() || changed;
    if (_network->cover() != house::HouseAdNetwork::Cover::None) changed = _cover->render() || changed;
    return changed;
}

void AdLayerView::draw(SDL_Renderer* renderer) {
    const SDL_Rect strip{_layout.banner.x, _layout.banner.y, _layout.banner.width, _layout.banner.height};
    SDL_SetRenderDrawColor(renderer, EMPTY_STRIP.r, EMPTY_STRIP.g, EMPTY_STRIP.b, EMPTY_STRIP.a);
    SDL_RenderFillRect(renderer, &strip);
    if (_network->bannerShown()) _banner->draw(renderer, _layout.banner);
    if (_network->cover() != house::HouseAdNetwork::Cover::None) _cover->draw(renderer, _layout.stage);
}

} // namespace tav::app
