/*
 * Helpers that find, light, disable and page the wardrobe's items, looking the panel up afresh on
 * each call.
 */
#include "dressup/WardrobeControls.h"

#include "platform/display/Clip.h"
#include "platform/events/MouseEvent.h"
#include "shell/GameRoot.h"

#include <vector>

namespace tav::game {

DisplayObject* panelItem(const GameRoot& root, const PanelPage& page, int number) {
    Clip* panel = itemPanel(root);
    // Pages share prefixes and a caller may hold a page already left, so the frame is checked
    // before the name.
    return panel && panel->currentFrame() == page.frame ? panel->getChildByName(page.item(number)) : nullptr;
}

void setGlow(const GameRoot& root, DisplayObject* object, bool glowing) {
    if (!object) return;
    std::vector<Filter> wanted;
    if (glowing) wanted.emplace_back(root.glow1);
    if (object->filters() != wanted) object->setFilters(std::move(wanted));
}

void setPointerEnabled(DisplayObject* object, bool enabled) {
    if (Container* c = object ? object->asContainer() : nullptr) {
        c->setMouseEnabled(enabled);
        c->setMouseChildren(enabled);
    }
}

void turnPanel(GameRoot& root, int page) {
    if (Clip* panel = itemPanel(root)) {
        panel->gotoAndStop(PASSING_FRAME);
        panel->gotoAndStop(page);
    }
    // Wiring must follow the final move, because addDressUpFun reads the page from the panel's
    // current frame.
    root.addDressUpFun();
}

} // namespace tav::game
