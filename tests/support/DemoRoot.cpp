/*
 * Plays a small demo along a timeline: the start button leads to the play frame, a press on the
 * star leads to the done frame after a delay, and the back key exits from there. construct ties
 * the frame scripts and listeners together. The key listener sits on the stage, not on this
 * object, so the stage is remembered in _keyStage and the listener is taken off on removal or
 * destruction.
 */
#include "support/DemoRoot.h"

#include "platform/Runtime.h"
#include "platform/display/ClassInfo.h"
#include "platform/events/KeyEvent.h"
#include "platform/events/MouseEvent.h"
#include "platform/io/DebugLog.h"

namespace tav::test {

// The demo library names this class for its root symbol.
[[maybe_unused]] const bool DEMO_ROOT_REGISTERED = (ClassRegistry::global().add<DemoRoot>(), true);

DemoRoot::~DemoRoot() {
    // Covers destruction without a removal event before it; after a removal _keyStage is empty and
    // nothing is left to do.
    if (auto stage = _keyStage.lock())
        stage->removeEventListener(KeyEvent::KEY_DOWN, Listener::of(this, &DemoRoot::onKey));
}

void DemoRoot::construct() {
    addFrameScript(1, [this] {
        stop();
        trace("demo: intro");
    });
    addFrameScript(frameOfLabel("play"), [this] {
        // The star is made anew each time the frame is entered.
        if (auto* star = getChildAs<Container>("star"))
            star->addEventListener(MouseEvent::MOUSE_DOWN, Listener::of(this, &DemoRoot::onStar));
        trace("demo: play");
    });
    addFrameScript(frameOfLabel("done"), [] { trace("demo: done"); });

    if (auto* start = getChildAs<Container>("startBtn")) {
        start->setButtonMode(true);
        start->addEventListener(MouseEvent::MOUSE_DOWN, Listener::of(this, &DemoRoot::onStart));
    }
    addEventListener(Event::ADDED_TO_STAGE, Listener::of(this, &DemoRoot::onAddedToStage));
    addEventListener(Event::REMOVED_FROM_STAGE, Listener::of(this, &DemoRoot::onRemovedFromStage));
    // Made as the document root, it is on the stage already.
    if (stage()) {
        Event now(Event::ADDED_TO_STAGE);
        onAddedToStage(now);
    }
}

void DemoRoot::onStart(MouseEvent&) {
    gotoAndStop("play");
}

void DemoRoot::onStar(MouseEvent&) {
    // A nonzero id means the change is already pending, so further presses on the star do not
    // start a second timer.
    if (_doneTimer) return;
    // The timer may outlive this object. A weak handle does not keep it alive, and the callback
    // does nothing once it is gone.
    std::weak_ptr<DisplayObject> self = weak_from_this();
    _doneTimer = setTimeout(DONE_DELAY_MS, [self] {
        if (auto me = std::static_pointer_cast<DemoRoot>(self.lock())) {
            me->_doneTimer = 0;
            me->gotoAndStop("done");
        }
    });
}

void DemoRoot::onKey(KeyEvent& e) {
    if (e.keyCode() == Keys::BACK && currentLabel() == "done") Runtime::current()->application().exit(0);
}

void DemoRoot::onAddedToStage(Event&) {
    if (Stage* s = stage()) {
        s->addEventListener(KeyEvent::KEY_DOWN, Listener::of(this, &DemoRoot::onKey));
        _keyStage = std::static_pointer_cast<Stage>(s->shared_from_this());
    }
}

void DemoRoot::onRemovedFromStage(Event&) {
    // Uses the remembered stage, so the removal does not depend on what stage() returns at this
    // point.
    if (auto s = _keyStage.lock())
        s->removeEventListener(KeyEvent::KEY_DOWN, Listener::of(this, &DemoRoot::onKey));
    _keyStage.reset();
}

} // namespace tav::test
