#pragma once
// The base event: a type, the phase it is in, where it is going and whether it was stopped.
#include <memory>
#include <string>

namespace tav {

class EventDispatcher;

enum class EventPhase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

/// An event travelling through the display tree: capture (stage down to the parent), target, bubble (back
/// up). Subclasses carry their own data and override clone() so that an event being dispatched can be sent
/// again.
class Event {
  public:
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* ADDED = "added";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* CHANGE = "change";

    explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
        : _type(std::move(type)), _bubbles(bubbles), _cancelable(cancelable) {}
    Event(const Event& other)
        : _type(other._type), _bubbles(other._bubbles), _cancelable(other._cancelable) {}
    Event& operator=(const Event&) = delete;
    virtual ~Event() = default;

    /// A fresh copy with the same type and data, not yet dispatched.
    virtual std::unique_ptr<Event> clone() const { return std::make_unique<Event>(*this); }

    const std::string& type() const { return _type; }
    bool bubbles() const { return _bubbles; }
    bool cancelable() const { return _cancelable; }
    EventPhase eventPhase() const { return _phase; }
    EventDispatcher* target() const { return _target; }
    EventDispatcher* currentTarget() const { return _currentTarget; }
    template <class T> T* targetAs() const { return dynamic_cast<T*>(_target); }
    template <class T> T* currentTargetAs() const { return dynamic_cast<T*>(_currentTarget); }

    /// No further objects of the path receive the event; the current object's remaining listeners still do.
    void stopPropagation() { _stopped = true; }
    /// Not even the current object's remaining listeners receive the event.
    void stopImmediatePropagation() {
        _stopped = true;
        _stoppedImmediate = true;
    }
    void preventDefault() {
        if (_cancelable) _defaultPrevented = true;
    }
    bool isDefaultPrevented() const { return _defaultPrevented; }
    bool isPropagationStopped() const { return _stopped; }

  private:
    friend class EventDispatcher;
    std::string _type;
    bool _bubbles;
    bool _cancelable;
    EventPhase _phase = EventPhase::None;
    EventDispatcher* _target = nullptr;
    EventDispatcher* _currentTarget = nullptr;
    bool _stopped = false;
    bool _stoppedImmediate = false;
    bool _defaultPrevented = false;
    bool _dispatching = false;
};

} // namespace tav
