#include "platform/time/TimerQueue.h"

#include "platform/core/HandlerFault.h"

#include <algorithm>
#include <limits>

namespace tav {

namespace {

// Orders the heap so the earliest (due, id) is on top.
constexpr auto laterFirst = [](const auto& a, const auto& b) { return a > b; };

// nowMs + delayMs without overflowing on absurd delays.
std::int64_t addSaturated(std::int64_t a, std::int64_t b) {
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    if (b > 0 && a > max - b) return max;
    return a + b;
}

} // namespace

TimerId TimerQueue::setTimeout(std::int64_t delayMs, std::function<void()> fn, std::int64_t nowMs) {
    return add(delayMs, 0, std::move(fn), nowMs);
}

TimerId TimerQueue::setInterval(std::int64_t intervalMs, std::function<void()> fn, std::int64_t nowMs) {
    return add(intervalMs, std::max<std::int64_t>(intervalMs, 1), std::move(fn), nowMs);
}

TimerId TimerQueue::add(std::int64_t delayMs, std::int64_t interval, std::function<void()> fn,
                        std::int64_t nowMs) {
    const TimerId id = _nextId++;
    const std::int64_t due = addSaturated(nowMs, std::max<std::int64_t>(delayMs, 1));
    _timers.emplace(id, Entry{due, interval, std::move(fn)});
    push({due, id});
    return id;
}

bool TimerQueue::clear(TimerId id) {
    if (_timers.erase(id) == 0) return false;
    dropStaleTop();
    if (_heap.size() > 2 * _timers.size() + 64) {
        std::erase_if(_heap, [this](const Key& k) { return !_timers.contains(k.second); });
        std::make_heap(_heap.begin(), _heap.end(), laterFirst);
    }
    return true;
}

std::optional<std::int64_t> TimerQueue::nextDueMs() const {
    std::optional<std::int64_t> next;
    if (!_heap.empty()) next = _heap.front().first;
    // Inside runDue() the due timers not yet run are off the heap; they come in order, so the first
    // one still pending is the earliest of them.
    if (_running) {
        for (std::size_t i = _runningNext; i < _running->size(); ++i) {
            const Key& k = (*_running)[i];
            if (!_timers.contains(k.second)) continue;
            if (!next || k.first < *next) next = k.first;
            break;
        }
    }
    return next;
}

void TimerQueue::push(Key key) {
    _heap.push_back(key);
    std::push_heap(_heap.begin(), _heap.end(), laterFirst);
}

void TimerQueue::dropStaleTop() {
    while (!_heap.empty() && !_timers.contains(_heap.front().second)) {
        std::pop_heap(_heap.begin(), _heap.end(), laterFirst);
        _heap.pop_back();
    }
}

void TimerQueue::runDue(std::int64_t nowMs) {
    // Take every due key off the heap first: whatever the callbacks add goes onto the heap and so
    // waits for the next call.
    std::vector<Key> due;
    dropStaleTop();
    while (!_heap.empty() && _heap.front().first <= nowMs) {
        std::pop_heap(_heap.begin(), _heap.end(), laterFirst);
        due.push_back(_heap.back());
        _heap.pop_back();
        dropStaleTop();
    }

    if (due.empty()) return;

    // Publish progress for nextDueMs(); a nested runDue() from a callback has its own.
    struct Progress {
        TimerQueue& queue;
        const std::vector<Key>* savedRunning;
        std::size_t savedNext;
        ~Progress() {
            queue._running = savedRunning;
            queue._runningNext = savedNext;
        }
    } progress{*this, _running, _runningNext};
    _running = &due;
    _runningNext = 0;
    std::size_t& next = _runningNext;

    try {
        while (next < due.size()) {
            const TimerId id = due[next++].second;
            auto it = _timers.find(id);
            if (it == _timers.end()) continue; // cleared by an earlier callback
            Entry& entry = it->second;
            // Hold the callback here while it runs: it may clear its own timer, destroying the entry.
            std::function<void()> fn = std::move(entry.fn);
            // A callback that throws is reported and the next timer runs (the runtime's handler boundary).
            auto describe = [id, interval = entry.interval] {
                return (interval == 0 ? "the timeout " : "the interval timer ") + std::to_string(id);
            };
            if (entry.interval == 0) {
                _timers.erase(it);
                runContained(fn, describe);
                continue;
            }
            std::int64_t nextDue = addSaturated(entry.due, entry.interval);
            if (nextDue <= nowMs) nextDue = addSaturated(nowMs, entry.interval);
            entry.due = nextDue;
            push({nextDue, id});
            // Put the callback back even if it throws, unless it cleared its timer.
            struct Restore {
                TimerQueue& queue;
                TimerId id;
                std::function<void()>& fn;
                ~Restore() {
                    auto found = queue._timers.find(id);
                    if (found != queue._timers.end()) found->second.fn = std::move(fn);
                }
            } restore{*this, id, fn};
            runContained(fn, describe);
        }
    } catch (...) {
        for (; next < due.size(); ++next) {
            if (_timers.contains(due[next].second)) push(due[next]);
        }
        throw;
    }
}

} // namespace tav
