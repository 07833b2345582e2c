/*
 * Works out a playback's end and position from the clock alone, so nothing has to be updated while
 * it runs.
 */
#include "platform/media/PlaybackTiming.h"

#include <algorithm>
#include <cmath>

namespace tav {

double PlaybackTiming::passMs() const {
    return std::max(0.0, lengthMs - std::max(0.0, startMs));
}

std::optional<double> PlaybackTiming::endsAtMs() const {
    const double pass = passMs();
    if (forever() && pass > 0) return std::nullopt;
    // loops counts repeats: a 1000 ms sound from 200 with 2 loops lasts 800 * 3, ending 2400 ms
    // after startedAtMs.
    const double passes = static_cast<double>(std::max(loops, 0)) + 1;
    return static_cast<double>(startedAtMs) + pass * passes;
}

double PlaybackTiming::positionAt(std::int64_t nowMs) const {
    const double start = std::clamp(startMs, 0.0, std::max(0.0, lengthMs));
    const double pass = passMs();
    if (pass <= 0) return start;
    const double elapsed = std::max(0.0, static_cast<double>(nowMs - startedAtMs));
    // Checked before the fmod, which would wrap the exact end back to the start.
    if (std::optional<double> end = endsAtMs(); end && static_cast<double>(nowMs) >= *end) return lengthMs;
    return start + std::fmod(elapsed, pass);
}

} // namespace tav
