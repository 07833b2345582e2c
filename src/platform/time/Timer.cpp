/*
 * Turns one repeating interval into counted events. The interval's id doubles as the running flag,
 * and the destructor cancels it because its callback captures this.
 */
#include "platform/time/Timer.h"

#include "platform/Runtime.h"
#include "platform/events/TimerEvent.h"

namespace tav {

Timer::Timer(std::int64_t delayMs, int repeatCount) : _delay(delayMs), _repeatCount(repeatCount) {}

Timer::~Timer() {
    stop();
}

void Timer::start() {
    if (_id != 0) return;
    _id = setInterval(_delay, [this] { fire(); });
}

void Timer::stop() {
    if (_id == 0) return;
    clearInterval(_id);
    _id = 0;
}

void Timer::reset() {
    stop();
    _count = 0;
}

void Timer::setDelay(std::int64_t delayMs) {
    _delay = delayMs;
    if (running()) {
        stop();
        start();
    }
}

void Timer::fire() {
    ++_count;
    TimerEvent tick(TimerEvent::TIMER);
    dispatchEvent(tick);
    // Asks running() again because a listener may have stopped the timer during the tick.
    if (_repeatCount > 0 && _count >= _repeatCount && running()) {
        stop();
        TimerEvent done(TimerEvent::TIMER_COMPLETE);
        dispatchEvent(done);
    }
}

} // namespace tav
