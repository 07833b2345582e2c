#pragma once
// One-shot and repeating timers, run by the frame loop against whatever clock the host drives.
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tav {

/// Names a timer. Ids start at 1 and are never reused within a run; 0 is never a timer.
using TimerId = std::uint32_t;

/// Pending timers ordered by due time, then by id (creation order). Callers pass the current time in;
/// the queue keeps no clock of its own.
///
/// Delays below 1 ms count as 1 ms, so nothing ever runs from inside setTimeout(). Callbacks may add
/// timers and clear any timer, themselves included.
class TimerQueue {
  public:
    TimerId setTimeout(std::int64_t delayMs, std::function<void()> fn, std::int64_t nowMs);
    /// Repeats every `intervalMs` until cleared.
    [[nodiscard]] TimerId setInterval(std::int64_t intervalMs, std::function<void()> fn, std::int64_t nowMs);
    /// Cancels the timer; true if it was still pending.
    bool clear(TimerId id);
    [[nodiscard]] bool pending(TimerId id) const { return _timers.contains(id); }
    [[nodiscard]] std::size_t size() const { return _timers.size(); }
    [[nodiscard]] std::optional<std::int64_t> nextDueMs() const;

    /// Runs the timers that are due at `nowMs` when the call starts, in order. Timers added meanwhile wait
    /// for the next call even if already due; a timer cleared by an earlier callback does not run. An
    /// interval fires at most once per call and then keeps its phase (due + interval); if it has fallen
    /// more than a whole interval behind it restarts from `nowMs` instead of firing a burst.
    /// If a callback throws, the timers not yet run stay pending and the exception propagates.
    void runDue(std::int64_t nowMs);

  private:
    struct Entry {
        std::int64_t due = 0;
        std::int64_t interval = 0; // 0 for a one-shot
        std::function<void()> fn;
    };
    using Key = std::pair<std::int64_t, TimerId>; // (due, id)

    TimerId add(std::int64_t delayMs, std::int64_t interval, std::function<void()> fn, std::int64_t nowMs);
    void push(Key key);
    void dropStaleTop();

    // The heap holds one key per timer not currently being run; clear() leaves its key behind as stale
    // (its id is gone from _timers). Stale keys are dropped from the top at once, so the top is always
    // live, and swept out altogether once they outnumber live ones.
    std::vector<Key> _heap;
    std::unordered_map<TimerId, Entry> _timers;
    TimerId _nextId = 1;
    // While runDue() works through its due keys: those keys, and how many it has taken so far.
    const std::vector<Key>* _running = nullptr;
    std::size_t _runningNext = 0;
};

} // namespace tav
