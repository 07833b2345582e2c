/*
 * Turns an item into a button by translating mouse events into states, callbacks and sounds.
 * activate saves the item's mouse settings in Memory, takes them over and starts listening;
 * onMouse then drives changeState, which shows a frame or scales the item, and raises click or
 * hover callbacks through callBack. deActivate puts the saved settings back. Presses, roll-outs
 * and the inside flag are tracked together, so that a look that changes under the pointer does not
 * lose a click.
 */
#include "framework/items/functionalities/IFButton.h"

#include "framework/core/EventValue.h"
#include "framework/events/child_event/ChildEvent.h"
#include "framework/global/Globals.h"
#include "framework/global/Memory.h"
#include "framework/info/PlatformInfo.h"
#include "framework/items/Item.h"
#include "framework/sound/SoundLoader.h"
#include "framework/sound/SoundManager.h"
#include "framework/warnings/Warning.h"
#include "platform/display/Stage.h"

namespace tav::fw {

namespace {
// activate writes and deActivate reads under these keys, so both must use the same ones.
constexpr const char* KEY_BUTTON_MODE = "button_mode";
constexpr const char* KEY_MOUSE_ENABLED = "mouseEnabled";
constexpr const char* KEY_MOUSE_CHILDREN = "mouseChildren";
constexpr const char* KEY_AWARE = "aware_after_children_created";

// With no platform registered this is false, so hover handling stays available.
bool onMobile() {
    auto platform = Globals::getPlatform();
    return platform && platform->isMobile();
}

/// Button sounds are optional: a game without them registered plays nothing and writes no warning.
void playButtonSound(const std::string& name) {
    SoundManager& sounds = SoundManager::singleton();
    sounds.removeWarning();
    sounds.playSound(name);
    sounds.resumeWarning();
}

const char* const MOUSE_TYPES[] = {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::ROLL_OVER,
                                   MouseEvent::ROLL_OUT};
} // namespace

IFButton::IFButton() : _click_sound(SoundLoader::CLICK_NAME), _hover_sound(SoundLoader::HOVER_NAME) {
    // Must be set before the functionality is added to an item, which chooses the slot by type.
    _type = TYPE;
    cm.addTypes(Value::list({CB_TYPE_CLICK, CB_TYPE_ROLL_OVER, CB_TYPE_ROLL_OUT}));
    cm.addCB(CB_TYPE_CLICK, Function::of(this, &IFButton::playClickSound, "playClickSound"));
    const Function hover = Function::of(this, &IFButton::playHoverSound, "playHoverSound");
    cm.addCB(CB_TYPE_ROLL_OVER, hover);
    cm.addCB(CB_TYPE_ROLL_OUT, hover);
}

void IFButton::activate() {
    if (!_item) return;
    Item& item = *_item;
    active = true;
    // The four values are saved before the lines below overwrite them. Each activation appends to
    // the lists, and deActivate reads the newest entry.
    Memory::storeValue(mem_id, KEY_BUTTON_MODE, item.buttonMode());
    Memory::storeValue(mem_id, KEY_MOUSE_ENABLED, item.mouseEnabled());
    Memory::storeValue(mem_id, KEY_MOUSE_CHILDREN, item.mouseChildren());
    Memory::storeValue(mem_id, KEY_AWARE, item.aware_after_children_created());
    // Puts the remembered flag onto the item, which may not have been attached when the flag was
    // set.
    set_enabled(_enabled);
    _inside = false;
    _mouse_down_event = Value();
    _roll_out_counter = 0;
    item.setMouseChildren(false);
    // On mobile the item stays aware after creation; elsewhere it turns unaware.
    item.set_aware_after_children_created(onMobile());
    for (const char* type : MOUSE_TYPES)
        item.listenWhileVisible(&item, type, Listener::of(this, &IFButton::onMouse));
    askZone();
    item.stop();
    // A button that appears under a resting pointer gets its roll look at once. This has to follow
    // the reset of _inside above, which would otherwise undo the result.
    testPointer();
}

void IFButton::deActivate() {
    active = false;
    if (!_item) return;
    Item& item = *_item;
    auto restore = [this](const char* key, bool fallback) {
        const Value v = Memory::getValue(mem_id, key);
        // If nothing was saved, as when deActivate runs before any activation, the fallback keeps
        // the item's current setting.
        return v.isBool() ? v.boolean() : fallback;
    };
    item.setButtonMode(restore(KEY_BUTTON_MODE, item.buttonMode()));
    item.setMouseEnabled(restore(KEY_MOUSE_ENABLED, item.mouseEnabled()));
    item.setMouseChildren(restore(KEY_MOUSE_CHILDREN, item.mouseChildren()));
    item.set_aware_after_children_created(restore(KEY_AWARE, item.aware_after_children_created()));
    changeState(STATE_NORMAL);
}

void IFButton::set_enabled(bool value) {
    _enabled = value;
    if (_item) {
        _item->setButtonMode(value);
        _item->setMouseEnabled(value);
    }
    if (!value) changeState(STATE_NORMAL);
}

void IFButton::set_click_sound(const std::string& name) {
    if (SoundManager::singleton().isRegistered(name))
        _click_sound = name;
    else
        Warning::show("BaseButton", "Attempted to set unregistered sound " + name + " as click sound");
}

void IFButton::set_hover_sound(const std::string& name) {
    if (SoundManager::singleton().isRegistered(name))
        _hover_sound = name;
    else
        Warning::show("MovieButton", "Attempted to set unregistered sound " + name + " as hover sound");
}

bool IFButton::handlesHover() const {
    return _set_hover && !onMobile();
}

void IFButton::onMouse(MouseEvent& e) {
    // deActivate does not take the listeners off itself, so this test is what silences a
    // switched-off button.
    if (!active || !_enabled) return;
    const std::string& type = e.type();
    if (type == MouseEvent::MOUSE_DOWN) {
        _mouse_down_event = EventValue::of(e);
        changeState(STATE_CLICK);
        _roll_out_counter = 0;
    } else if (type == MouseEvent::MOUSE_UP) {
        // A release counts if the press look is still on or the pointer left exactly once since
        // the press. Press, leave and return gives a counter of 1 and a click; leaving twice gives
        // 2 and none.
        if (hasPendingPress() && (_state == STATE_CLICK || _roll_out_counter == 1)) {
            // Returns to normal first, because testPointer can switch to the roll look but not
            // away from it.
            changeState(STATE_NORMAL);
            testPointer();
            _mouse_down_event = Value();
            // Comes last, so click callbacks find the state settled and the press already cleared.
            click(EventValue::of(e));
        }
    } else if (type == MouseEvent::ROLL_OVER) {
        // If testPointer has already marked the pointer as inside, the event ends here and raises
        // no callback.
        if (!handlesHover() || _inside) return;
        _inside = true;
        changeState(STATE_ROLL);
        const Value args[] = {EventValue::of(e)};
        callBack(CB_TYPE_ROLL_OVER, Args(args));
    } else if (type == MouseEvent::ROLL_OUT) {
        if (!handlesHover() || !_inside) return;
        ++_roll_out_counter;
        _inside = false;
        const Value event = EventValue::of(e);
        // Compares the position with that of the press: pressed at (12, 8) and left at (12, 8) is
        // a click, left at (13, 8) is not.
        if (const auto* press = eventOf<MouseEvent>(_mouse_down_event);
            press && press->localX() == e.localX() && press->localY() == e.localY()) {
            // The look under the pointer changed: the pointer did not move off, the press is a click.
            _mouse_down_event = Value();
            // Since the press is cleared beforehand, the release that follows cannot raise a
            // second click.
            click(event);
        }
        changeState(STATE_NORMAL);
        const Value args[] = {event};
        callBack(CB_TYPE_ROLL_OUT, Args(args));
    }
}

void IFButton::click(const Value& event) {
    if (!active || !_enabled) return;
    // Disables before the callbacks run, so a callback may enable the button again and have that
    // last.
    if (_one_time) set_enabled(false);
    const Value args[] = {event};
    callBack(CB_TYPE_CLICK, Args(args));
}

// Sets the look and the inside flag without raising a roll-over callback, so no hover sound plays.
// An item off the stage is skipped.
void IFButton::testPointer() {
    if (!_item || !_enabled) return;
    Stage* stage = _item->stage();
    if (!stage) return;
    const Point p = stage->pointer();
    if (_item->hitTestPoint(p.x, p.y, true)) {
        changeState(STATE_ROLL);
        _inside = true;
    }
}

void IFButton::changeState(const std::string& state) {
    if (state == _state) return;
    // The state is recorded even with no item attached; only the visible part below needs one.
    _state = state;
    if (!_item) return;
    Item& item = *_item;
    if (state == STATE_NORMAL) {
        item.gotoAndStop(NORMAL_FRAME);
        if (_scaled && _scaleX_orig != 0 && _scaleY_orig != 0) {
            item.setScaleX(_scaleX_orig);
            item.setScaleY(_scaleY_orig);
        }
        // Lets the next scaling take the item's scale at that moment as its new original.
        _scaled = false;
    } else if (state == STATE_ROLL && _roll_over_state_active) {
        // An item with too few frames for a roll picture is scaled instead; the click state below
        // chooses in the same way.
        if (item.totalFrames() >= ROLL_FRAME)
            item.gotoAndStop(ROLL_FRAME);
        else
            scaleBy(_roll_scale_factor);
    } else if (state == STATE_CLICK && _click_state_active) {
        if (item.totalFrames() >= CLICK_FRAME)
            item.gotoAndStop(CLICK_FRAME);
        else
            scaleBy(_click_scale_factor);
    }
}

void IFButton::scaleBy(double factor) {
    Item& item = *_item;
    // Keeps the original once until the normal state returns, so factors do not multiply up: from
    // scale 1, a roll factor of 1.1 followed by a click factor of 0.9 gives 0.9, not 0.99.
    if (!_scaled) {
        _scaleX_orig = item.scaleX();
        _scaleY_orig = item.scaleY();
        _scaled = true;
    }
    item.setScaleX(_scaleX_orig * factor);
    item.setScaleY(_scaleY_orig * factor);
}

void IFButton::askZone() {
    _item->addCB(Entity::CB_TYPE_AFTER_CREATE, Function::of(this, &IFButton::queryZone, "queryZone"));
}

Value IFButton::queryZone(Args) {
    if (!_item) return Value();
    auto query = std::make_shared<ChildEventParam>(ChildEventParam::TYPE_QUERY);
    // Each answer overwrites _zone, so the last one counts, and without an answer the old zone
    // stays. The function holds a plain pointer to this button, so it must be called while the
    // button exists.
    query->call_back = Function::make([this](Args a) {
        if (a.empty()) return;
        if (auto answer = a[0].objectAs<ChildEventParam>()) _zone = answer->zone;
    });
    // Bubbles, so that ancestors can hear the query and reply through call_back.
    ChildEvent event(ChildEvent::CHILD, query, true);
    _item->dispatchEvent(event);
    return Value();
}

Value IFButton::playClickSound(Args) {
    playButtonSound(_click_sound);
    return Value();
}

Value IFButton::playHoverSound(Args args) {
    // Argument 0 is the item and 1 the event. The constructor registers this for roll-over and
    // roll-out alike, and the type test limits the sound to roll-over.
    const auto* event = args.size() > 1 ? eventOf<Event>(args[1]) : nullptr;
    if (!event || event->type() != MouseEvent::ROLL_OVER) return Value();
    playButtonSound(_hover_sound);
    return Value();
}

} // namespace tav::fw
