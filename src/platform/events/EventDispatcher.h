#pragma once
// Listener lists per event type and the three-phase dispatch that display objects share.
#include "platform/events/Event.h"
#include "platform/events/Listener.h"

#include <memory>
#include <string>
#include <vector>

namespace tav {

/// Anything that events are sent to. Listeners are kept per (type, capture) and called by descending
/// priority, then in the order they were added. Adding a listener that is already there (same type,
/// key and capture flag) changes nothing; removing takes out exactly that listener.
class EventDispatcher {
  public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();

    /// `weakReference` is accepted for callers that pass it; listeners here never keep their receiver alive.
    void addEventListener(const std::string& type, Listener listener, bool useCapture = false,
                          int priority = 0, bool weakReference = false);
    void removeEventListener(const std::string& type, const ListenerKey& key, bool useCapture = false);
    void removeEventListener(const std::string& type, const Listener& listener, bool useCapture = false) {
        removeEventListener(type, listener.key(), useCapture);
    }
    /// Whether this object has any listener (capture or not) for the type.
    bool hasEventListener(const std::string& type) const;
    /// Whether dispatching the type here would reach any listener, on this object or on its path.
    bool willTrigger(const std::string& type) const;
    std::size_t listenerCount(const std::string& type) const;

    /// Sends the event along its path: the path is fixed before any listener runs, so listeners may
    /// change the tree freely. Returns false when a listener called preventDefault().
    bool dispatchEvent(Event& event);
    /// Sends the event to this object's own listeners only, with no capture or bubble phase: the way
    /// broadcast events (enter-frame) are delivered.
    bool dispatchAtTarget(Event& event);

  protected:
    /// Ancestors from the outermost down to the direct parent; empty for objects outside a tree.
    virtual void collectPropagationPath(std::vector<std::shared_ptr<EventDispatcher>>& path) const;
    /// A shared reference to this object when it is owned by a shared_ptr, to keep it alive while
    /// dispatching.
    virtual std::shared_ptr<EventDispatcher> selfReference() { return nullptr; }
    /// Names this object in the log line of a listener that threw.
    virtual std::string faultName() const { return "an event dispatcher"; }
    /// Called after the set of listeners for a type changed from none to some or back.
    virtual void listenersChanged(const std::string& type) { (void)type; }

  private:
    struct Entry {
        Listener listener;
        int priority = 0;
        bool removed = false;
    };
    struct Bucket {
        std::string type;
        bool capture = false;
        std::vector<std::shared_ptr<Entry>> entries;
    };
    Bucket* findBucket(const std::string& type, bool capture);
    const Bucket* findBucket(const std::string& type, bool capture) const;
    void invoke(Event& event, bool capturePhase);

    std::vector<Bucket> _buckets;
};

} // namespace tav
