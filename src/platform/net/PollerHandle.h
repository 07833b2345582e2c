#pragma once
// A poller registered with a runtime for as long as the handle lives.
#include "platform/Runtime.h"

#include <functional>

namespace tav {

/// Owns one entry of Runtime::addPoller and removes it when destroyed or reset. Services that the runtime
/// polls (web replies, child programs) keep one, so a service never outlives its registration.
/// NOTE: the runtime must outlive the handle; services live in Runtime::services(), which the runtime
/// destroys before its pollers.
class PollerHandle {
  public:
    PollerHandle() = default;
    PollerHandle(Runtime& runtime, std::function<void()> poll)
        : _runtime(&runtime), _id(runtime.addPoller(std::move(poll))) {}
    ~PollerHandle() { reset(); }
    PollerHandle(PollerHandle&& other) noexcept : _runtime(other._runtime), _id(other._id) {
        other._runtime = nullptr;
    }
    PollerHandle& operator=(PollerHandle&& other) noexcept {
        if (this != &other) {
            reset();
            _runtime = other._runtime;
            _id = other._id;
            other._runtime = nullptr;
        }
        return *this;
    }
    PollerHandle(const PollerHandle&) = delete;
    PollerHandle& operator=(const PollerHandle&) = delete;

    void reset() {
        if (_runtime) _runtime->removePoller(_id);
        _runtime = nullptr;
    }

  private:
    Runtime* _runtime = nullptr;
    Runtime::PollerId _id = 0;
};

} // namespace tav
