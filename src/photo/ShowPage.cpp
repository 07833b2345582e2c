// The show page: the five dolls of the game one at a time on the display doll, the arrows that step
// between them, and the replay that starts a new game. Saving the picture is in SavePicture.cpp.
#include "photo/ShowPage.h"
#include "makeover/DollDressing.h"
#include "makeover/MakeupControls.h"
#include "makeover/MakeupReplay.h"
#include "platform/events/MouseEvent.h"
#include "platform/io/DebugLog.h"
#include "shell/GameRoot.h"

namespace tav::game {

namespace {

/// The thumbnail pairs the page offers on alternate visits; the other pair is moved off the stage.
constexpr std::string_view FIRST_PAIR[2] = {"t1", "t2"};
constexpr std::string_view SECOND_PAIR[2] = {"t3", "t4"};

void moveOffStage(GameRoot& root, const std::string_view (&pair)[2]) {
    for (std::string_view name : pair)
        if (DisplayObject* thumb = root.getChildByName(name)) thumb->setX(THUMB_OFF_STAGE_X);
}

Clip* displayArrow(GameRoot& root, std::string_view name) {
    Clip* display = root.childClip("doll");
    return display ? display->getChildAs<Clip>(name) : nullptr;
}

} // namespace

void GameRoot::enterShowPage() {
    stop();
    if (thumbCount == 0) {
        moveOffStage(*this, SECOND_PAIR);
        thumbCount = 1;
    } else {
        moveOffStage(*this, FIRST_PAIR);
        thumbCount = 0;
    }
    initialCount = 0;
    listen(displayArrow(*this, "next1"), MouseEvent::MOUSE_DOWN, *this, &GameRoot::changeFunInDoll1);
    listen(displayArrow(*this, "next2"), MouseEvent::MOUSE_DOWN, *this, &GameRoot::changeFunInDoll2);
    showIndollFun();
}

// The outfit goes on first, so that the layer clips' own rules (hand, bag, hair front) have settled before
// the face's layers are sent to their frames and given their strokes.
void GameRoot::showIndollFun() {
    const int doll = initialCount + 1;
    if (doll < 1 || doll > DollRecords::DOLLS) return;
    Clip* display = childClip("doll");
    Clip* dressed = display ? display->getChildAs<Clip>("doll") : nullptr;
    if (!dressed) {
        trace("showIndollFun: the page has no display doll doll/doll to dress");
        return;
    }
    const DollRecord& record = dollRecords[doll];
    // A doll that never left the wardrobe has no outfit yet: she shows the wardrobe's starting outfit
    // rather than whatever the doll shown before her wore.
    dressDoll(*dressed, record.dress.value_or(DressRecord{}));
    if (Clip* face = dressed->getChildAs<Clip>("doll"))
        replayMakeUp(*face, record.makeUp);
    else
        trace("showIndollFun: the display doll has no face doll/doll/doll to make up");
}

void GameRoot::changeFunInDoll1(MouseEvent&) {
    clpSound("clk");
    initialCount = initialCount == 0 ? DollRecords::DOLLS - 1 : initialCount - 1;
    showIndollFun();
}

void GameRoot::changeFunInDoll2(MouseEvent&) {
    clpSound("clk");
    initialCount = initialCount == DollRecords::DOLLS - 1 ? 0 : initialCount + 1;
    showIndollFun();
}

// The screen machine stops every sound on its way from here to the start page, which begins a new game.
void GameRoot::fun19(MouseEvent&) {
    clpSound("clk");
    if (Clip* replay = childClip("replay"))
        replay->removeEventListener(MouseEvent::MOUSE_DOWN, Listener::of(this, &GameRoot::fun19));
    if (Clip* save = childClip("saveBtn"))
        save->removeEventListener(MouseEvent::CLICK, Listener::of(this, &GameRoot::saveImage));
    Levelupfun();
}

} // namespace tav::game
