#include "platform/time/Clock.h"

#include <algorithm>

namespace tav {

Clock::~Clock() = default;

SystemClock::SystemClock() : _start(std::chrono::steady_clock::now()) {}

std::int64_t SystemClock::nowMs() const {
    auto elapsed = std::chrono::steady_clock::now() - _start;
    return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
}

std::int64_t SystemClock::wallTimeMs() const {
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

VirtualClock::VirtualClock(int fps, std::int64_t wallStartMs)
    : _fps(std::max(fps, 1)), _wallStartMs(wallStartMs) {}

} // namespace tav
