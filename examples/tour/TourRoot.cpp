/*
 * Drives the tour as a loop. A unit's done event moves the game state and sets a timer; the timer
 * calls show(), which publishes the game data, changes the frame and plays the curtain; the
 * curtain's end is then passed on as a transition event. Construction enters the loop by calling
 * show() directly, after registerServices() has created the state that show() reads.
 */
#include "tour/TourRoot.h"

#include "framework/global/Globals.h"
#include "framework/info/GameInfo.h"
#include "framework/log/Logger.h"
#include "framework/main/GameData.h"
#include "framework/main/GameState.h"
#include "framework/sound/SoundManager.h"
#include "framework/util/Animation.h"
#include "platform/Runtime.h"
#include "platform/io/DebugLog.h"

namespace tav::tour {

TourRoot::~TourRoot() {
    // Zero means that no move is waiting; the timer's callback sets it back before it shows the
    // unit.
    if (_moveTimer) clearTimeout(_moveTimer);
}

fw::Animation* TourRoot::curtain() const {
    return dynamic_cast<fw::Animation*>(getChildByName("curtain"));
}

void TourRoot::construct() {
    stop();
    registerServices();
    addEventListener(fw::GameEvent::UNIT_DONE, Listener::of(this, &TourRoot::onUnitDone));
    addEventListener(fw::GameEvent::UNIT_OUTPUT, Listener::of(this, &TourRoot::onUnitOutput));
    // Attached before the first show(), so that the end of the very first curtain is heard too.
    if (fw::Animation* c = curtain())
        c->addCB(fw::Animation::CB_TYPE_DONE,
                 fw::Function::of(this, &TourRoot::onCurtainOpen, "onCurtainOpen"));
    show(FIRST_UNIT, "curtain");
}

void TourRoot::registerServices() {
    // This run's services: a host that plays the tour again in one process starts them afresh.
    fw::Globals::reset();
    fw::SoundManager::singleton().reset();
    auto info = std::make_shared<fw::GameInfo>();
    info->set_game_name("Tavirelle Tour");
    info->set_game_portal(fw::GameInfo::PORTAL_LUMO);
    info->set_game_content(fw::GameInfo::CONTENT_SIMPLE);
    fw::Globals::addObject(fw::Value(info), fw::Globals::GAME_INFO, true);
    fw::Globals::addObject(
        fw::Value(std::make_shared<fw::Logger>("tavirelle tour", fw::GameInfo::ORVO_STUDIOS_URL)),
        fw::Globals::LOGGER, true);
    _state = std::make_shared<fw::GameState>(FIRST_UNIT);
}

void TourRoot::show(const std::string& label, const std::string& transition) {
    // The unit about to be built reads its game data at its construction.
    fw::Globals::addObject(fw::Value(_state->getGameData()), fw::Globals::GAME_DATA, true);
    // The finale names itself as its next frame, so a replay goes from "finale" to "boot" and back
    // to "finale".
    if (frameOfLabel(label) == currentFrame()) gotoAndStop(std::string_view(BOOT_LABEL));
    gotoAndStop(std::string_view(label));
    trace("tour: showing " + label + " behind the " + (transition.empty() ? "curtain" : transition));
    if (fw::Animation* c = curtain()) {
        c->resetAnimation();
        c->setVisible(true);
        c->playAnimation();
    }
}

void TourRoot::onCurtainOpen(fw::Args) {
    if (fw::Animation* c = curtain()) c->setVisible(false);
    trace("tour: " + _state->current() + " is ready");
    fw::GameEvent done(fw::GameEvent::TRANSITION, std::make_shared<fw::GameEventTransitionParameter>(
                                                      fw::GameEventTransitionParameter::TYPE_DONE));
    // Sent once the curtain is hidden, so that it doesn't cover what a unit starts in response.
    dispatchEvent(done);
}

void TourRoot::onUnitDone(fw::GameEvent& e) {
    auto p = e.paramsAs<fw::GameEventUnitDoneParameter>();
    if (!p) return;
    // The state moves at once, while the screen follows on the timer. Target and transition are
    // copied, as the event may be gone by then.
    const std::string target = p->type == fw::GameEventUnitDoneParameter::TYPE_BACK
                                   ? _state->stepBack(p->count)
                                   : _state->stepForward(p->next_frame);
    const std::string transition = p->transition;
    // A weak reference, so that a waiting move doesn't keep the root alive; the callback gives up
    // when the root is gone.
    std::weak_ptr<DisplayObject> self = weak_from_this();
    _moveTimer = setTimeout(1, [self, this, target, transition] {
        if (!self.lock()) return;
        _moveTimer = 0;
        show(target, transition);
    });
}

void TourRoot::onUnitOutput(fw::GameEvent& e) {
    auto p = e.paramsAs<fw::GameEventUnitOutputParameter>();
    if (p) trace("tour: " + p->type + " of " + (p->mc ? p->mc->name() : std::string("nothing")));
}

} // namespace tav::tour
