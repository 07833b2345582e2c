/*
 * Takes one screen from construction to its single request to leave. Construction wires the named
 * buttons and arranges to hear TRANSITION events on the parent; by default the buttons are then
 * disabled until a done transition enables them through afterTransitionDone. A click ends either
 * in goNext or goBack, which share outgoing_lock and send a bubbling UNIT_DONE event, or in a
 * navigate method that asks for an outside page. Save and print requests bubble up as UNIT_OUTPUT
 * events and ignore the lock.
 */
#include "framework/units/Unit.h"

#include "framework/buttons/BaseButton.h"
#include "framework/buttons/smart/BackButton.h"
#include "framework/buttons/smart/NextButton.h"
#include "framework/buttons/smart/ReplayButton.h"
#include "framework/global/Globals.h"
#include "framework/info/GameInfo.h"
#include "framework/log/Logger.h"
#include "framework/sound/SoundManager.h"
#include "promo/Network.h"

namespace tav::fw {

Function Unit::handler(void (Unit::*method)(Args), const char* name) {
    return Function::of(this, method, name);
}

void Unit::setDefaults() {
    disable_buttons_before_trans_done = DEFAULT_DISABLE_BUTTONS_BEFORE_TRANS_DONE;
    stop_existing_sounds_on_init = DEFAULT_STOP_EXISTING_SOUNDS_ON_INIT;
}

void Unit::construct() {
    ZonedEntity::construct();
    stop();
    // The one-time buttons are those whose click sets outgoing_lock; the link buttons may be
    // pressed again and again.
    struct Wiring {
        const char* name;
        void (Unit::*method)(Args);
        const char* methodName;
        bool oneTime;
    };
    for (const Wiring& w : {Wiring{BACK_BUTTON, &Unit::clickBack, "clickBack", true},
                            Wiring{FACEBOOK_BUTTON, &Unit::clickFacebook, "clickFacebook", false},
                            Wiring{MORE_GAMES_BUTTON, &Unit::clickMoreGames, "clickMoreGames", false},
                            Wiring{LOGO_NAME, &Unit::clickLogo, "clickLogo", false},
                            Wiring{ORVO_LOGO_NAME, &Unit::clickOrvoLogo, "clickOrvoLogo", false},
                            Wiring{NEXT_BUTTON, &Unit::clickNext, "clickNext", true},
                            Wiring{REPLAY_BUTTON, &Unit::clickReplay, "clickReplay", true}})
        BaseButton::setButtonNameClick(*this, w.name, handler(w.method, w.methodName), w.oneTime);
    // A unit placed by its parent's timeline is built before it is added: it finds its parent then.
    if (parent())
        listenEvent(GameEvent::TRANSITION, Listener::of(this, &Unit::onTransition));
    else
        addEventListener(Event::ADDED, Listener::of(this, &Unit::onAddedFirst));
    _game_data = Globals::getGameData();
}

// ADDED also arrives here from objects added inside the unit, hence the target check: only the
// unit's own adding gives it the parent that listenEvent needs. Removing the listener first keeps
// a later adding from registering again.
void Unit::onAddedFirst(Event& e) {
    if (e.target() != this) return;
    removeEventListener(Event::ADDED, Listener::of(this, &Unit::onAddedFirst));
    listenEvent(GameEvent::TRANSITION, Listener::of(this, &Unit::onTransition));
}

void Unit::create() {
    // init() runs before the flag is read, so a subclass can still set
    // stop_existing_sounds_on_init there; an effect started in init() is then stopped as well.
    // Music plays on either way.
    init();
    if (stop_existing_sounds_on_init) SoundManager::singleton().stopAllSounds();
    cache_as_bitmap.emplace(*this);
}

// Waits for the children because disableButtons only reaches buttons that already exist. Once
// transition_done is set, a later creation leaves the buttons as they are.
void Unit::childrenCreated() {
    if (!transition_done && disable_buttons_before_trans_done) disableButtons();
}

void Unit::destroy() {
    // Empty when the unit goes away without create() having run.
    if (cache_as_bitmap) cache_as_bitmap->deleteAll();
}

// Reaches buttons at any depth, unlike the wiring in construct, which covers direct children. The
// static_cast relies on the search returning BaseButton objects only.
void Unit::setButtonsEnabled(bool value) {
    for (const auto& object : container.getChildrenByTypeRecursively(BaseButton::staticClass()))
        static_cast<BaseButton*>(object.get())->set_enabled(value);
}

void Unit::onTransition(GameEvent& e) {
    if (!e.params || e.params->type != GameEventTransitionParameter::TYPE_DONE) return;
    // The transition may be reported done before the unit is created. The callback then waits for
    // the creation; on a created unit it runs at once.
    addCB(CB_TYPE_AFTER_CREATE, Function::of(this, &Unit::afterTransitionDone, "afterTransitionDone"));
}

Value Unit::afterTransitionDone(Args) {
    transition_done = true;
    // A unit that has asked to move on keeps its buttons disabled for good.
    if (disable_buttons_before_trans_done && !outgoing_lock) enableButtons();
    // Comes last, so the hook sees transition_done set and may itself call goNext, whose disabling
    // of the buttons then stands.
    transitionDone();
    return Value();
}

std::shared_ptr<GameEventUnitDoneParameter> Unit::buildUnitDoneEventParam(const std::string& type,
                                                                          const std::string& transitionName) {
    auto param = std::make_shared<GameEventUnitDoneParameter>(type);
    param->transition = transitionName;
    return param;
}

void Unit::goNext(std::string nextFrame, std::string transitionName) {
    if (outgoing_lock) return;
    // Locked before the event goes out, so a listener that calls back into goNext or goBack gets
    // no second UNIT_DONE through. Nothing in this class releases the lock.
    outgoing_lock = true;
    disableButtons();
    // Each empty argument falls back on its own: goNext("", "fade") goes to next_frame with the
    // transition "fade".
    if (nextFrame.empty()) nextFrame = next_frame;
    if (transitionName.empty()) transitionName = transition;
    auto param = buildUnitDoneEventParam(GameEventUnitDoneParameter::TYPE_NEXT, transitionName);
    param->next_frame = nextFrame;
    throwEvent(GameEvent::UNIT_DONE, param);
}

void Unit::goBack(unsigned count, std::string transitionName) {
    if (outgoing_lock) return;
    outgoing_lock = true;
    disableButtons();
    if (transitionName.empty()) transitionName = transition;
    auto param = buildUnitDoneEventParam(GameEventUnitDoneParameter::TYPE_BACK, transitionName);
    param->count = count == 0 ? 1 : count;
    throwEvent(GameEvent::UNIT_DONE, param);
}

void Unit::goReplay(std::string transitionName) {
    // Without a clip as parent the label is empty, and goNext then takes next_frame. The lock is
    // left to goNext.
    Clip* timeline = parent() ? parent()->asClip() : nullptr;
    goNext(timeline ? timeline->currentFrameLabel() : std::string(), std::move(transitionName));
}

void Unit::save(const std::shared_ptr<DisplayObject>& clip, std::optional<Rect> rect) {
    auto param = std::make_shared<GameEventUnitOutputParameter>(GameEventUnitOutputParameter::TYPE_SAVE);
    param->mc = clip;
    param->rect = rect;
    throwEvent(GameEvent::UNIT_OUTPUT, param);
}

void Unit::print(const std::shared_ptr<DisplayObject>& clip) {
    auto param = std::make_shared<GameEventUnitOutputParameter>(GameEventUnitOutputParameter::TYPE_PRINT);
    param->mc = clip;
    throwEvent(GameEvent::UNIT_OUTPUT, param);
}

void Unit::throwEvent(const std::string& type, std::shared_ptr<GameEventParameter> params) {
    // The event lives on the stack for the length of the dispatch, so a listener that needs the
    // data later must keep the shared params, not the event.
    GameEvent e(type, std::move(params), true);
    dispatchEvent(e);
}

void Unit::listenEvent(const std::string& type, const Listener& listener) {
    if (parent()) listenWhileVisible(parent(), type, listener);
}

namespace {
// Takes the GameInfo getter to call. No registered info, or a link that is not a string, gives an
// empty string, which is still passed to the gateway.
std::string infoLink(Value (GameInfo::*field)() const) {
    auto info = Globals::getInfo();
    const Value link = info ? ((*info).*field)() : Value();
    return link.isString() ? link.string() : std::string();
}
} // namespace

void Unit::navigateFacebook() {
    if (!promo::Network::singleton().gotoURL(infoLink(&GameInfo::facebook_url)))
        Logger::logClick(game_zone, FACEBOOK_BUTTON);
}

void Unit::navigateMoreGames() {
    if (!promo::Network::singleton().outgoing(game_zone)) Logger::logClick(game_zone, MORE_GAMES_BUTTON);
}

void Unit::navigateLogo() {
    if (!promo::Network::singleton().outgoing(LOGO_NAME)) Logger::logClick(game_zone, LOGO_NAME);
}

void Unit::navigateOrvoLogo() {
    if (!promo::Network::singleton().gotoURL(infoLink(&GameInfo::orvo_studios_url)))
        Logger::logClick(game_zone, ORVO_LOGO_NAME);
}

// Goes by the button's class, where construct goes by its instance name, so a smart button needs
// no fixed name to get its click.
Function Unit::getHandler(BaseButton& button) {
    if (dynamic_cast<BackButton*>(&button)) return handler(&Unit::clickBack, "clickBack");
    if (dynamic_cast<NextButton*>(&button)) return handler(&Unit::clickNext, "clickNext");
    if (dynamic_cast<ReplayButton*>(&button)) return handler(&Unit::clickReplay, "clickReplay");
    return {};
}

} // namespace tav::fw
