/*
 * Snapshots an event by cloning it and noting its target and current target as weak references.
 */
#include "framework/core/EventValue.h"

#include "platform/display/DisplayObject.h"

namespace tav::fw {

namespace {
std::weak_ptr<DisplayObject> displayOf(EventDispatcher* dispatcher) {
    // A null dispatcher also casts to null, so a missing target and one that is not a display
    // object both give an empty reference.
    auto* object = dynamic_cast<DisplayObject*>(dispatcher);
    return object ? object->weak_from_this() : std::weak_ptr<DisplayObject>();
}
} // namespace

EventValue::EventValue(const Event& event)
    : _event(event.clone()), _target(displayOf(event.target())),
      _currentTarget(displayOf(event.currentTarget())) {}

Value EventValue::of(const Event& event) {
    return Value(std::make_shared<EventValue>(event));
}

} // namespace tav::fw
