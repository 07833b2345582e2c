#pragma once
// Shows a house network in the desktop window: its banner in the strip kept for it, its full-screen ads
// over the stage, and the pointer routed to whichever of them is under it.
#include "app/desktop/AdStrip.h"
#include "app/desktop/WindowLayers.h"
#include "platform/Runtime.h"

#include <memory>
#include <optional>
#include <vector>

namespace tav::house {
class HouseAdNetwork;
}

namespace tav::app {

class AdLayerView {
  public:
    AdLayerView(std::shared_ptr<house::HouseAdNetwork> network, ViewSize stage);
    ~AdLayerView();
    AdLayerView(const AdLayerView&) = delete;
    AdLayerView& operator=(const AdLayerView&) = delete;

    /// The screen that window points map to: the stage with the strip.
    ViewSize screen() const;
    /// The strip and the stage in `screen`, the screen's area of the window in pixels.
    AdStripLayout layout(const PixelRect& screen) const;

    /// Pointer input in screen coordinates: in the strip the banner takes it (true); otherwise it is turned
    /// into stage coordinates for the runtime (where a shown full-screen ad takes it first).
    bool takePointer(InputEvent& input);
    /// Whether the pointer is over an ad that asks for the hand cursor; none when it is over the game.
    std::optional<bool> handCursor() const;

    /// Brings the ad pictures up to date for the screen's area of the window in pixels, and marks the
    /// rectangles of them that changed in `window`.
    void render(const PixelRect& screen, WindowLayers& window);
    /// Adds the window layers of what shows: the strip, the banner on it when one has arrived, and a
    /// full-screen ad over the stage when one is shown.
    void addLayers(std::vector<WindowLayer>& layers) const;

  private:
    struct Layer;
    bool stripOnTop() const;

    std::shared_ptr<house::HouseAdNetwork> _network;
    ViewSize _stage;
    std::unique_ptr<Layer> _banner;
    std::unique_ptr<Layer> _cover;
    AdStripLayout _layout;
    bool _pointerInStrip = false;
};

} // namespace tav::app
