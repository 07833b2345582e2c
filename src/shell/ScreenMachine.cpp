/*
 * Moves the root from screen to screen in two steps. A finished screen calls Levelupfun, which
 * starts the transition, looks up the next label from the current one and the two counters, and
 * jumps there. When the transition clip reaches its last frame it calls tweedsfun, and addlistFun
 * then wires whichever screen the root now shows. Controls wired here therefore stay dead while
 * the transition plays.
 */
#include "shell/ScreenMachine.h"

#include "platform/display/Container.h"
#include "platform/events/MouseEvent.h"
#include "platform/io/DebugLog.h"
#include "platform/media/Sound.h"
#include "shell/GameRoot.h"
#include "shell/ScreenLabels.h"

#include <array>

namespace tav::game {

namespace {

bool always(double, int) {
    return true;
}
// The comparison is exact although level is a double: 1.5 would match neither this nor levelIsTwo.
bool levelIsOne(double level, int) {
    return level == 1;
}
bool levelIsTwo(double level, int) {
    return level == 2;
}
// With innerLevel 5 the camera leads back to the level select, with 6 to the show page; above 6
// neither condition holds.
bool dollsLeft(double, int innerLevel) {
    return innerLevel < 6;
}
bool allDollsDone(double, int innerLevel) {
    return innerLevel == 6;
}

// The level select and the camera have two rows each, and their conditions exclude each other, so
// the order of these rows decides nothing now. An overlapping condition would make it matter.
constexpr std::array<ScreenChange, 9> SCREEN_CHANGES{{
    {labels::START_PAGE, labels::STORY, always, false},
    {labels::STORY, labels::LEVEL_SELECT, always, false},
    {labels::LEVEL_SELECT, labels::MAKEUP, levelIsOne, false},
    {labels::MAKEUP, labels::LEVEL_SELECT, always, false},
    {labels::LEVEL_SELECT, labels::WARDROBE, levelIsTwo, false},
    {labels::WARDROBE, labels::CAMERA, always, false},
    {labels::CAMERA, labels::LEVEL_SELECT, dollsLeft, false},
    {labels::CAMERA, labels::SHOW_PAGE, allDollsDone, false},
    {labels::SHOW_PAGE, labels::START_PAGE, always, true},
}};

/// Wires a press on the root's child `name` to `fn`, if the frame places it.
void wire(GameRoot& root, std::string_view name, void (GameRoot::*fn)(MouseEvent&), const char* type) {
    if (auto* control = root.getChildAs<Container>(name)) {
        control->setButtonMode(true);
        control->addEventListener(type, Listener::of(&root, fn));
    }
}

} // namespace

std::optional<ScreenChange> nextScreen(std::string_view label, double level, int innerLevel) {
    for (const ScreenChange& change : SCREEN_CHANGES)
        if (change.from == label && change.holds(level, innerLevel)) return change;
    return std::nullopt;
}

void GameRoot::Levelupfun() {
    trace("Levelupfun");
    Levelupfun1();
}

// The transition starts on the old screen and plays on over the new one, whose entry script runs at once;
// its controls go live when the transition ends (tweedsfun). With no matching row the screen stays and the
// transition's end wires it again.
void GameRoot::Levelupfun1() {
    trace("Levelupfun1");
    if (Clip* txt = transitionClip()) txt->gotoAndPlay(1);
    // The label must be read before the jump, while it still names the screen being left.
    std::optional<ScreenChange> change = nextScreen(currentLabel(), level, innerLevel);
    if (!change) return;
    // Silencing comes before the jump, so that it cannot cut off a sound the new screen's entry
    // starts.
    if (change->stopsAllSound) stopAllSounds();
    gotoAndStop(change->to);
}

void GameRoot::tweedsfun() {
    trace("tweedsfun");
    addlistFun();
}

void GameRoot::addlistFun() {
    // The transition has just ended on its last frame; this puts it back to rest for the next
    // change.
    if (Clip* txt = transitionClip()) txt->gotoAndStop(1);
    switch (currentFrame()) {
    case frames::START_PAGE:
        callLater(AFTER_HANDLER_MS, &GameRoot::ddfun1);
        break;
    case frames::STORY:
        if (Clip* story = childClip("ani1")) story->gotoAndPlay(2);
        break;
    case frames::LEVEL_SELECT:
        // This only starts the lock's animation; the button goes live when that clip reaches its
        // open frame and calls levelAccessFun.
        unlockFun();
        break;
    case frames::MAKEUP:
        for (int n = 1; n <= 6; ++n)
            if (DisplayObject* tool = getChildByName("facc" + std::to_string(n))) {
                tool->setScaleX(1);
                tool->setScaleY(2);
            }
        addmakeUpFun();
        break;
    case frames::WARDROBE:
        wire(*this, "next1", &GameRoot::panelNavFun1, MouseEvent::MOUSE_DOWN);
        wire(*this, "next2", &GameRoot::panelNavFun2, MouseEvent::MOUSE_DOWN);
        wire(*this, "done", &GameRoot::dressUpFinishFun, MouseEvent::MOUSE_DOWN);
        addDressUpFun();
        break;
    case frames::CAMERA:
        if (auto* camera = getChildAs<Container>("camdrg")) camera->startDrag(true);
        if (DisplayObject* hint = getChildByName("kht")) hint->setVisible(true);
        wire(*this, "camdrg", &GameRoot::cameraTakenFun, MouseEvent::MOUSE_DOWN);
        break;
    case frames::SHOW_PAGE:
        wire(*this, "replay", &GameRoot::fun19, MouseEvent::MOUSE_DOWN);
        // Saving waits for a full click, while the other controls wired here answer the press
        // itself.
        wire(*this, "saveBtn", &GameRoot::saveImage, MouseEvent::CLICK);
        break;
    default:
        break;
    }
}

} // namespace tav::game
