#pragma once
// A platform event as a framework value: a copy taken with the event's clone(), so that whoever keeps it
// (a button's pending press) holds its own event and never a reference into a dispatch that has ended.
#include "framework/core/Value.h"
#include "platform/events/Event.h"

#include <memory>

namespace tav::fw {

/// Carries the copy plus where the event was when it was copied: the copy itself has not been dispatched,
/// so its own target is empty. The objects are held weakly.
class EventValue : public Object {
    TAV_OBJECT_CLASS(EventValue, tav::fw::Object, "framework.core")

  public:
    /// A value holding a copy of the event.
    static Value of(const Event& event);

    explicit EventValue(const Event& event);

    const Event& event() const { return *_event; }
    template <class T> const T* eventAs() const { return dynamic_cast<const T*>(_event.get()); }
    /// The objects the event was sent to and was at when it was copied; null when gone or not display
    /// objects.
    std::shared_ptr<DisplayObject> target() const { return _target.lock(); }
    std::shared_ptr<DisplayObject> currentTarget() const { return _currentTarget.lock(); }

  private:
    std::unique_ptr<Event> _event;
    std::weak_ptr<DisplayObject> _target;
    std::weak_ptr<DisplayObject> _currentTarget;
};

/// The event a value carries, or null.
inline const EventValue* eventValueOf(const Value& value) {
    return value.objectAs<EventValue>().get();
}
template <class T> const T* eventOf(const Value& value) {
    const EventValue* held = eventValueOf(value);
    return held ? held->eventAs<T>() : nullptr;
}

} // namespace tav::fw
