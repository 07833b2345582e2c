#include "framework/timing/FrameTimer.h"

#include "framework/core/Int32.h"
#include "framework/entity/Entity.h"
#include "framework/warnings/Warning.h"
#include "platform/display/Stage.h"

#include <cmath>
#include <string_view>

namespace tav::fw {

FrameTimer::FrameTimer(Entity& owner) : _ed(&owner) {
    if (owner.stage()) {
        initialize();
    } else {
        _initializes_at_creation = true;
        registerInitialization();
    }
}

void FrameTimer::registerInitialization() {
    if (_ed && _initializes_at_creation)
        _ed->addCB(Entity::CB_TYPE_AFTER_CREATE, Function::of(this, &FrameTimer::initCallback, "initialize"));
}

FrameTimer::~FrameTimer() {
    if (!_ed) return;
    deactivate();
    _ed->removeCB(Entity::CB_TYPE_AFTER_CREATE, Function::of(this, &FrameTimer::initCallback, "initialize"));
}

void FrameTimer::detach() {
    _ed = nullptr;
}

std::uint32_t FrameTimer::toUnits(double seconds) {
    // Kept modulo 2^32, as an unsigned 32-bit count takes a number (so a negative delay is a very long one).
    return toUint32(std::floor(seconds / TIME_UNIT));
}

void FrameTimer::initialize() {
    Stage* stage = _ed ? _ed->stage() : nullptr;
    _frame_rate = stage && stage->frameRate() > 0 ? static_cast<std::uint32_t>(stage->frameRate()) : 0;
    _frame_unit = static_cast<std::uint32_t>(std::floor(_frame_rate * TIME_UNIT));
    // Starting afresh: a listener left from records made before (by a create() hook on a re-creation,
    // say) would count frames for nothing.
    _registered.clear();
    deactivate();
    _initialized = true;
}

Value FrameTimer::initCallback(Args) {
    initialize();
    return Value();
}

bool FrameTimer::warnUninitialized(const char* operation) const {
    if (_initialized) return false;
    Warning::show("FrameTimer", "Function \"", operation, "\" called before object initialization.");
    return true;
}

void FrameTimer::append(Record record) {
    record.added = _frame_unit_count;
    record.id = _next_id++;
    activate();
    _registered.push_back(std::move(record));
}

void FrameTimer::delayedCall(const Function& function, double delay) {
    if (warnUninitialized("delayedCall")) return;
    Record r;
    r.function = function;
    r.type = TYPE_DELAY;
    r.delay = toUnits(delay);
    append(std::move(r));
}

void FrameTimer::periodicCall(const Function& function, double period, bool nextTime, double duration) {
    if (warnUninitialized("periodicCall")) return;
    Record r;
    r.function = function;
    r.type = TYPE_PERIODIC;
    r.period = toUnits(period);
    r.nextTime = nextTime;
    r.duration = toUnits(duration);
    append(std::move(r));
}

void FrameTimer::clear() {
    if (warnUninitialized("clear")) return;
    _registered.clear();
    _frame_count = 0;
    _frame_unit_count = 0;
    ++_clears;
    deactivate();
}

void FrameTimer::freeze() {
    deactivate();
}
void FrameTimer::unFreeze() {
    activate();
}

void FrameTimer::activate() {
    // Idempotent: the same listener on the same path is one listener.
    if (_ed) _ed->listenWhileVisible(_ed, Event::ENTER_FRAME, Listener::of(this, &FrameTimer::step));
}

void FrameTimer::deactivate() {
    if (_ed) _ed->stopListening(_ed, Event::ENTER_FRAME, Listener::of(this, &FrameTimer::step));
}

bool FrameTimer::active() const {
    return _ed && _ed->isListening(_ed, Event::ENTER_FRAME, ListenerKey::of(this, &FrameTimer::step));
}

void FrameTimer::step(Event&) {
    ++_frame_count;
    // With fewer than 10 frames a second a unit is 0 frames: no unit ever ends.
    if (_frame_unit == 0 || _frame_count % _frame_unit != 0) return;
    ++_frame_unit_count;
    _frame_count = 0;
    const std::uint64_t clears = _clears;
    // By position, re-reading the length: records added by a called function are reached in this walk.
    for (std::size_t i = 0; i < _registered.size();) {
        const Record r = _registered[i];
        const std::uint32_t elapsed = _frame_unit_count - r.added;
        bool drop = false;
        if (std::string_view(r.type) == TYPE_PERIODIC) {
            bool due =
                (!r.nextTime || _frame_unit_count > r.added) && r.period != 0 && elapsed % r.period == 0;
            if (due) r.function();
            drop = r.duration != 0 && elapsed == r.duration;
        } else if (elapsed == r.delay) {
            r.function();
            drop = true;
        }
        if (_clears != clears) return;
        if (!drop) {
            ++i;
            continue;
        }
        // The called function may only have appended, so the record is still at its place.
        if (i < _registered.size() && _registered[i].id == r.id) {
            _registered.erase(_registered.begin() + static_cast<std::ptrdiff_t>(i));
            if (_registered.empty()) deactivate();
        } else {
            ++i;
        }
    }
}

} // namespace tav::fw
