/*
 * Supplies time from two sources: one measures real time passed since it was made, the other
 * computes time from counted frames plus waited milliseconds. Waiting keeps the thread busy on the
 * first and returns at once on the second.
 */
#include "platform/time/Clock.h"

#include <algorithm>

namespace tav {

Clock::~Clock() = default;

void Clock::waitMs(std::int64_t ms) {
    if (ms <= 0) return;
    const std::int64_t end = nowMs() + ms;
    while (nowMs() < end) {
    }
}

SystemClock::SystemClock() : _start(std::chrono::steady_clock::now()) {}

std::int64_t SystemClock::nowMs() const {
    auto elapsed = std::chrono::steady_clock::now() - _start;
    return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
}

std::int64_t SystemClock::wallTimeMs() const {
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

void SystemClock::waitMs(std::int64_t ms) {
    Clock::waitMs(ms);
}

// Raised to at least 1 because msAtFrame() divides by it.
VirtualClock::VirtualClock(int fps, std::int64_t wallStartMs)
    : _fps(std::max(fps, 1)), _wallStartMs(wallStartMs) {}

void VirtualClock::waitMs(std::int64_t ms) {
    if (ms > 0) _waitedMs += ms;
}

} // namespace tav
