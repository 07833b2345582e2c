// The finish button stores the makeup screen's face into the current doll's record and moves on; the
// wardrobe replays that record onto its own face.
#include "makeover/MakeupControls.h"
#include "makeover/MakeupReplay.h"
#include "platform/events/MouseEvent.h"
#include "platform/io/DebugLog.h"

namespace tav::game {

namespace {
bool isDoll(std::int32_t n) {
    return n >= 1 && n <= DollRecords::DOLLS;
}
} // namespace

void GameRoot::finishMakeUpFun(MouseEvent&) {
    if (isDoll(innerLevel)) {
        MakeUpRecord& record = dollRecords[innerLevel].makeUp;
        // Without a face there are no pieces to store, but the chosen frames still are.
        if (Clip* face = makeupFace(*this))
            storeMakeUp(*face, dummyArray, record);
        else
            static_cast<MakeUpFrames&>(record) = dummyArray;
    }
    level = 2;
    clpSound("clk");
    if (dummc && dummc->id == 1) putAwayBrush(*this);
    if (Clip* finish = childClip("nxtfbtn"))
        finish->removeEventListener(MouseEvent::MOUSE_DOWN, Listener::of(this, &GameRoot::finishMakeUpFun));
    Levelupfun();
}

void GameRoot::makeupShowFun() {
    if (!isDoll(innerLevel)) return;
    Clip* doll = childClip("doll");
    Clip* face = doll ? doll->getChildAs<Clip>("doll") : nullptr;
    if (!face) {
        trace("makeupShowFun: the screen has no face doll/doll to put the makeup on");
        return;
    }
    replayMakeUp(*face, dollRecords[innerLevel].makeUp);
}

} // namespace tav::game
