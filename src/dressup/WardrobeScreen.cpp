// The wardrobe screen: its entry, wiring the panel's items, paging and the done button. Choosing items and
// their glows are in WardrobeChoice.cpp.
#include "dressup/WardrobeControls.h"
#include "dressup/WardrobePanel.h"
#include "makeover/MakeupControls.h"
#include "platform/events/MouseEvent.h"
#include "platform/io/DebugLog.h"
#include "platform/timeline/ClipLibrary.h"
#include "shell/GameRoot.h"

#include <array>
#include <cstdint>
#include <string>

namespace tav::game {

namespace {

constexpr std::uint32_t WARDROBE_GLOW_COLOUR = 16777215;
constexpr double WARDROBE_GLOW_STRENGTH = 6;
constexpr int WARDROBE_GLOW_QUALITY = 5;

/// The screen's buttons that move the page or the game on.
struct WardrobeButton {
    std::string_view name;
    void (GameRoot::*handler)(MouseEvent&);
};
constexpr std::array<WardrobeButton, 3> BUTTONS{{
    {"next1", &GameRoot::panelNavFun1},
    {"next2", &GameRoot::panelNavFun2},
    {"done", &GameRoot::dressUpFinishFun},
}};

// The screen works with whatever the art has; what it lacks is named once, at entry.
void reportMissingArt(const GameRoot& root) {
    for (std::string_view name : {"doll", "bg", "cont"})
        if (!root.getChildByName(name))
            trace("wardrobe: the screen has no \"" + std::string(name) + "\"; it plays on without it");
    for (const WardrobeButton& button : BUTTONS)
        if (!root.getChildByName(button.name))
            trace("wardrobe: the screen has no \"" + std::string(button.name) + "\"; it plays on without it");
    if (root.getChildByName("bg") && !itemPanel(root))
        trace("wardrobe: the screen has no item panel \"bg/panel\"; nothing can be chosen");
    if (!root.library() || !root.library()->find(SPARKLE_SYMBOL))
        trace("wardrobe: the library has no \"" + std::string(SPARKLE_SYMBOL) +
              "\"; choices make no sparkle");
}

// Pages from 1 to 6 and round again, either way.
int pageBefore(int page) {
    return page == 1 ? PANEL_PAGES : page - 1;
}
int pageAfter(int page) {
    return page == PANEL_PAGES ? 1 : page + 1;
}

} // namespace

void GameRoot::enterWardrobeScreen() {
    tempNo1 = 0;
    Clip* doll = wardrobeDoll(*this);
    setPointerEnabled(doll, false);
    callLater(AFTER_HANDLER_MS, &GameRoot::makeupShowFun);
    glow1.color = WARDROBE_GLOW_COLOUR;
    glow1.strength = WARDROBE_GLOW_STRENGTH;
    glow1.quality = WARDROBE_GLOW_QUALITY;
    // Every visit starts from the default outfit, whatever the doll wore before.
    dressupArray1 = DressRecord{};
    if (doll) dressDoll(*doll, dressupArray1);
    reportMissingArt(*this);
}

void GameRoot::addDressUpFun() {
    if (const PanelPage* page = shownPage(*this))
        for (int number = page->first; number <= page->last; ++number) {
            DisplayObject* item = panelItem(*this, *page, number);
            listen(item, MouseEvent::MOUSE_DOWN, *this, &GameRoot::changeFun1);
            listen(item, MouseEvent::MOUSE_OVER, *this, &GameRoot::overFun1);
            listen(item, MouseEvent::MOUSE_OUT, *this, &GameRoot::outFun1);
        }
    normalGlowFun();
}

void GameRoot::panelNavFun1(MouseEvent&) {
    clpSound("clk");
    if (!itemPanel(*this)) return;
    const PanelPage* page = shownPage(*this);
    tempNo1 = page ? pageBefore(page->frame) : 1;
    turnPanel(*this, tempNo1);
}

void GameRoot::panelNavFun2(MouseEvent&) {
    clpSound("clk");
    if (!itemPanel(*this)) return;
    const PanelPage* page = shownPage(*this);
    tempNo1 = page ? pageAfter(page->frame) : 1;
    turnPanel(*this, tempNo1);
}

void GameRoot::dressUpFinishFun(MouseEvent&) {
    clpSound("clk");
    for (const WardrobeButton& button : BUTTONS)
        if (DisplayObject* control = getChildByName(button.name))
            control->removeEventListener(MouseEvent::MOUSE_DOWN, Listener::of(this, button.handler));
    setPointerEnabled(childClip("bg"), false);
    if (innerLevel >= 1 && innerLevel <= DollRecords::DOLLS) dollRecords[innerLevel].dress = dressupArray1;
    Levelupfun();
}

} // namespace tav::game
