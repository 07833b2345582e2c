/*
 * Keeps listeners in buckets, one per event type and capture flag, and sends events through them.
 * dispatchEvent() fixes the propagation path, then runs capture listeners along it, the target's
 * non-capture listeners, and, for bubbling events, the path again in reverse. invoke() serves one
 * object at a time and leaves it to its caller to check between objects whether propagation was
 * stopped. A bucket is erased with its last listener, so a bucket's existence alone means that
 * someone is listening.
 */
#include "platform/events/EventDispatcher.h"

#include "platform/core/HandlerFault.h"

#include <algorithm>

namespace tav {

EventDispatcher::~EventDispatcher() = default;

// The pointer refers into _buckets, so adding or erasing a bucket makes it stale.
EventDispatcher::Bucket* EventDispatcher::findBucket(const std::string& type, bool capture) {
    for (auto& b : _buckets)
        if (b.capture == capture && b.type == type) return &b;
    return nullptr;
}

const EventDispatcher::Bucket* EventDispatcher::findBucket(const std::string& type, bool capture) const {
    for (const auto& b : _buckets)
        if (b.capture == capture && b.type == type) return &b;
    return nullptr;
}

void EventDispatcher::addEventListener(const std::string& type, Listener listener, bool useCapture,
                                       int priority, bool weakReference) {
    (void)weakReference;
    if (!listener) return;
    // Taken before the insertion and across both capture flags, so listenersChanged() runs for a
    // type's first listener, not for a capture listener joining a non-capture one.
    bool hadAny = hasEventListener(type);
    Bucket* bucket = findBucket(type, useCapture);
    if (!bucket) {
        _buckets.push_back(Bucket{type, useCapture, {}});
        bucket = &_buckets.back();
    }
    // Adding the same listener again is ignored, and its original priority and place stay.
    for (const auto& e : bucket->entries)
        if (e->listener.key() == listener.key()) return;
    // Shared, so that a snapshot taken by invoke() sees the `removed` flag after the entry has
    // left the bucket.
    auto entry = std::make_shared<Entry>(Entry{std::move(listener), priority, false});
    // Keep the list sorted: higher priority first, equal priorities in the order added.
    auto at = std::find_if(bucket->entries.begin(), bucket->entries.end(),
                           [priority](const auto& e) { return e->priority < priority; });
    // With priorities 5, 0, 0 in the list, a new 3 goes after the 5 and a new 0 goes last.
    bucket->entries.insert(at, std::move(entry));
    if (!hadAny) listenersChanged(type);
}

void EventDispatcher::removeEventListener(const std::string& type, const ListenerKey& key, bool useCapture) {
    Bucket* bucket = findBucket(type, useCapture);
    if (!bucket) return;
    auto it = std::find_if(bucket->entries.begin(), bucket->entries.end(),
                           [&key](const auto& e) { return e->listener.key() == key; });
    if (it == bucket->entries.end()) return;
    (*it)->removed = true; // a dispatch in progress holds a snapshot and must skip it
    bucket->entries.erase(it);
    if (bucket->entries.empty()) {
        // The pointer's distance from the array's start is the index to erase.
        _buckets.erase(_buckets.begin() + (bucket - _buckets.data()));
    }
    if (!hasEventListener(type)) listenersChanged(type);
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    return findBucket(type, false) || findBucket(type, true);
}

std::size_t EventDispatcher::listenerCount(const std::string& type) const {
    std::size_t n = 0;
    if (auto* b = findBucket(type, false)) n += b->entries.size();
    if (auto* b = findBucket(type, true)) n += b->entries.size();
    return n;
}

bool EventDispatcher::willTrigger(const std::string& type) const {
    if (hasEventListener(type)) return true;
    std::vector<std::shared_ptr<EventDispatcher>> path;
    collectPropagationPath(path);
    // Listeners of either capture flag count here, whether or not an event of this type would
    // bubble.
    return std::any_of(path.begin(), path.end(), [&](const auto& d) { return d->hasEventListener(type); });
}

// With this default the path stays empty and just the target is served. Overrides must list the
// outermost object first, since capture walks the path forwards.
void EventDispatcher::collectPropagationPath(std::vector<std::shared_ptr<EventDispatcher>>& path) const {
    (void)path;
}

void EventDispatcher::invoke(Event& event, bool capturePhase) {
    Bucket* bucket = findBucket(event.type(), capturePhase);
    if (!bucket) return;
    // Listeners added while this object is being served wait for the next dispatch; removed ones are skipped.
    auto snapshot = bucket->entries;
    event._currentTarget = this;
    for (const auto& entry : snapshot) {
        if (entry->removed) continue;
        // A listener that throws is reported and the next one runs (the runtime's handler boundary).
        runContained([&] { entry->listener(event); },
                     [&] { return "a listener of \"" + event.type() + "\" on " + faultName(); });
        // Plain stopPropagation() does not end this loop; dispatchEvent() acts on it before the
        // next object.
        if (event._stoppedImmediate) break;
    }
}

// Serves this object's non-capture listeners alone, with no path, capture or bubbling.
bool EventDispatcher::dispatchAtTarget(Event& event) {
    if (event._dispatching) {
        auto copy = event.clone();
        return dispatchAtTarget(*copy);
    }
    auto keepAlive = selfReference();
    event._dispatching = true;
    event._target = this;
    event._stopped = event._stoppedImmediate = event._defaultPrevented = false;
    event._phase = EventPhase::AtTarget;
    invoke(event, false);
    event._phase = EventPhase::None;
    event._currentTarget = nullptr;
    event._dispatching = false;
    return !event._defaultPrevented;
}

bool EventDispatcher::dispatchEvent(Event& event) {
    if (event._dispatching) {
        // Re-sending an event from one of its own listeners sends a fresh copy.
        auto copy = event.clone();
        return dispatchEvent(*copy);
    }
    // Held until return, so a listener that drops another reference to this object does not end it
    // mid-dispatch.
    auto keepAlive = selfReference();
    std::vector<std::shared_ptr<EventDispatcher>> path;
    // Collected before any listener runs: changes to the tree during dispatch do not alter the
    // route, and the shared pointers keep its objects alive.
    collectPropagationPath(path);

    event._dispatching = true;
    event._target = this;
    // Clearing the flags lets a finished event be dispatched again.
    event._stopped = false;
    event._stoppedImmediate = false;
    event._defaultPrevented = false;

    event._phase = EventPhase::Capturing;
    for (const auto& node : path) {
        if (event._stopped) break;
        node->invoke(event, true);
    }
    if (!event._stopped) {
        // Capture listeners serve the capture phase only, not the target itself.
        event._phase = EventPhase::AtTarget;
        invoke(event, false);
    }
    if (event._bubbles && !event._stopped) {
        event._phase = EventPhase::Bubbling;
        // For a path of stage then parent, capture visits stage, parent and bubbling visits
        // parent, stage.
        for (auto it = path.rbegin(); it != path.rend(); ++it) {
            if (event._stopped) break;
            (*it)->invoke(event, false);
        }
    }
    event._phase = EventPhase::None;
    event._currentTarget = nullptr;
    event._dispatching = false;
    // False means a listener called preventDefault() on a cancelable event. The target stays
    // readable afterwards; the current target does not.
    return !event._defaultPrevented;
}

} // namespace tav
