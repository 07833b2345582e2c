/*
 * Runs the title: the intro starts the outfit slideshow and plays on, then stops where the start
 * button is armed. The slideshow's timer and position live in the root's changeId and
 * dollChangeCount, so it keeps running until the start button is pressed, which clears the timer
 * and moves on to the next screen.
 */
#include "shell/TitleScreen.h"

#include "makeover/DollDressing.h"
#include "platform/Runtime.h"
#include "platform/events/MouseEvent.h"
#include "platform/io/DebugLog.h"
#include "shell/GameRoot.h"
#include "shell/TitleOutfits.h"

namespace tav::game {

void TitleScreen::construct() {
    waitOnFirstFrame();
    callRootAt(SLIDESHOW_FRAME, &GameRoot::dressChangeFun, Then::Play);
    callRootAt(START_BUTTON_FRAME, &GameRoot::playFun, Then::Stop);
}

namespace {
Container* startButton(const GameRoot& root) {
    auto* title = root.getChildAs<Container>("ani");
    return title ? title->getChildAs<Container>("start_btn") : nullptr;
}
} // namespace

// One slideshow step: both dolls change outfit, the second five ahead of the first, and the next step
// comes 2000 ms later.
void GameRoot::dressChangeFun() {
    // callEvery repeats, and this function sets a new interval on each run, so the old one must go
    // first or the timers would pile up.
    clearInterval(changeId);
    const int step = dollChangeCount;
    if (auto* title = getChildAs<Container>("ani")) {
        const int outfits = static_cast<int>(TITLE_OUTFITS.size());
        // The modulo wraps the second doll: at step 8 it wears outfit (8 + 5) % 11 = 2.
        const int steps[2] = {step, (step + SECOND_DOLL_OFFSET) % outfits};
        const char* dolls[2] = {"doll1", "doll2"};
        for (int k = 0; k < 2; ++k)
            if (auto* doll = title->getChildAs<Container>(dolls[k]))
                dressDoll(*doll, TITLE_OUTFITS[static_cast<std::size_t>(steps[k])]);
    }
    // Step 10 is the last index of the eleven outfits, so the count returns to 0 and the lookup
    // stays in range.
    dollChangeCount = step == 10 ? 0 : step + 1;
    changeId = callEvery(SLIDESHOW_INTERVAL_MS, &GameRoot::dressChangeFun);
}

void GameRoot::playFun() {
    trace("playFun");
    if (Container* start = startButton(*this)) {
        start->setButtonMode(true);
        start->addEventListener(MouseEvent::MOUSE_DOWN, Listener::of(this, &GameRoot::stnbtnfun1));
    }
}

void GameRoot::stnbtnfun1(MouseEvent&) {
    trace("stnbtnfun1");
    clpSound("clk");
    clearInterval(changeId);
    if (Container* start = startButton(*this))
        start->removeEventListener(MouseEvent::MOUSE_DOWN, Listener::of(this, &GameRoot::stnbtnfun1));
    Levelupfun();
}

} // namespace tav::game
