#pragma once
// A timer object that sends "timer" events at a fixed delay, a given number of times or for ever.
#include "platform/events/EventDispatcher.h"
#include "platform/time/TimerQueue.h"

namespace tav {

/// Sends TimerEvent::TIMER every `delay` ms while running; with a repeat count above 0 it stops after that
/// many and then sends TimerEvent::TIMER_COMPLETE. Runs on the current runtime's timers.
class Timer : public EventDispatcher {
  public:
    explicit Timer(std::int64_t delayMs, int repeatCount = 0);
    ~Timer() override;

    void start();
    void stop();
    /// Stops and sets the count back to 0.
    void reset();
    bool running() const { return _id != 0; }
    int currentCount() const { return _count; }
    std::int64_t delay() const { return _delay; }
    /// A new delay applies from the next start (and restarts a running timer).
    void setDelay(std::int64_t delayMs);
    int repeatCount() const { return _repeatCount; }
    void setRepeatCount(int count) { _repeatCount = count; }

  private:
    void fire();
    std::int64_t _delay;
    int _repeatCount;
    int _count = 0;
    TimerId _id = 0;
};

} // namespace tav
