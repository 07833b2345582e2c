#pragma once
// Callbacks waiting for results that arrive later, delivered on the game thread in a re-entrant-safe way.
#include <cstdint>
#include <deque>
#include <functional>
#include <unordered_map>
#include <utility>

namespace tav {

/// Pending operations, each with the callback that wants its result. A backend records a result with
/// finish(); deliver() calls the callbacks later, from a poller. Callbacks may start, cancel or finish
/// other operations: an operation cancelled before its turn is skipped, and results recorded during a
/// delivery wait for the next one, so a callback that starts a failing request cannot loop forever.
template <class Result> class Completions {
  public:
    using Id = std::uint64_t;
    using Callback = std::function<void(const Result&)>;

    /// A new pending operation; ids are never 0.
    Id add(Callback done) {
        Id id = _nextId++;
        _pending.emplace(id, Entry{std::move(done), false});
        return id;
    }

    /// Whether the operation is known and has no result yet.
    bool running(Id id) const {
        auto it = _pending.find(id);
        return it != _pending.end() && !it->second.finished;
    }

    /// Records the result; ignored for unknown, cancelled or already finished operations.
    void finish(Id id, Result result) {
        auto it = _pending.find(id);
        if (it == _pending.end() || it->second.finished) return;
        it->second.finished = true;
        _ready.push_back(Ready{_nextSeq++, id, std::move(result)});
    }

    /// Drops the operation's callback and any result waiting for it. True when it was pending.
    bool cancel(Id id) {
        auto it = _pending.find(id);
        if (it == _pending.end()) return false;
        Callback dropped = std::move(it->second.done);
        _pending.erase(it);
        std::erase_if(_ready, [id](const Ready& r) { return r.id == id; });
        return true; // `dropped` dies here, after the tables are consistent again
    }

    /// Calls back, in the order finished, every result recorded before this call.
    void deliver() {
        const std::uint64_t last = _nextSeq;
        while (!_ready.empty() && _ready.front().seq < last) {
            Ready r = std::move(_ready.front());
            _ready.pop_front();
            auto it = _pending.find(r.id);
            if (it == _pending.end()) continue;
            Callback done = std::move(it->second.done);
            _pending.erase(it);
            if (done) done(r.result);
        }
    }

    /// Operations not yet called back (running or with a result waiting).
    std::size_t pendingCount() const { return _pending.size(); }

  private:
    struct Entry {
        Callback done;
        bool finished;
    };
    struct Ready {
        std::uint64_t seq;
        Id id;
        Result result;
    };
    std::unordered_map<Id, Entry> _pending;
    std::deque<Ready> _ready;
    Id _nextId = 1;
    std::uint64_t _nextSeq = 0;
};

} // namespace tav
