// Saving the show page as a JPEG: the page without its buttons and thumbnails, drawn into a white picture
// and offered to the platform's save dialog.
#include "photo/ShowPage.h"
#include "platform/events/MouseEvent.h"
#include "platform/io/DebugLog.h"
#include "platform/io/Jpeg.h"
#include "platform/io/Picture.h"
#include "platform/io/SaveRequest.h"
#include "shell/GameRoot.h"

#include <vector>

namespace tav::game {

namespace {

/// Hides the page's controls for as long as it lives and shows them all again at its end, however the
/// save ends: the player never sees the page without its buttons.
class ControlsHidden {
  public:
    explicit ControlsHidden(GameRoot& root) : _root(root) {
        for (std::string_view name : HIDDEN_IN_PICTURE)
            if (DisplayObject* control = _root.getChildByName(name)) control->setVisible(false);
    }
    ~ControlsHidden() {
        for (std::string_view name : HIDDEN_IN_PICTURE)
            if (DisplayObject* control = _root.getChildByName(name)) control->setVisible(true);
    }
    ControlsHidden(const ControlsHidden&) = delete;
    ControlsHidden& operator=(const ControlsHidden&) = delete;

  private:
    GameRoot& _root;
};

} // namespace

// Nothing listens to how the dialog ends: a save, a cancel and a failure all leave the page as it is, and
// the button offers a new save at once (each with its own request; one still open is let go).
void GameRoot::saveImage(MouseEvent&) {
    clpSound("clk");
    const ControlsHidden hidden(*this);
    // Drawn through the stage renderer's pieces, so the picture costs little more than its encoding.
    const BitmapData picture =
        drawObjectToBitmap(*this, SAVED_PICTURE_WIDTH, SAVED_PICTURE_HEIGHT, SAVED_PICTURE_BACKGROUND);
    std::vector<std::uint8_t> jpeg = encodeJpeg(picture, SAVED_PICTURE_QUALITY);
    if (jpeg.empty()) {
        trace("saveImage: the picture could not be encoded; nothing is offered to save");
        return;
    }
    file = std::make_shared<SaveRequest>();
    file->save(std::move(jpeg), SAVED_PICTURE_NAME);
}

} // namespace tav::game
