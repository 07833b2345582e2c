/*
 * Derives each due time from an origin and a frame count rather than by adding up rounded
 * intervals.
 */
#include "app/desktop/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace tav::app {

FramePacer::FramePacer(int fps, std::int64_t startUs)
    : _intervalUs(1e6 / std::max(fps, 1)), _originUs(startUs) {}

std::int64_t FramePacer::dueUs() const {
    // At 30 fps, frame 3 is due 100000 us after the origin; three intervals rounded to 33333 would
    // give 99999.
    return _originUs + static_cast<std::int64_t>(std::llround(static_cast<double>(_frame) * _intervalUs));
}

std::int64_t FramePacer::frameDone(std::int64_t nowUs) {
    ++_frame;
    const std::int64_t due = dueUs();
    const double late = static_cast<double>(nowUs - due);
    // At 30 fps the limit is 100000 us: being 120000 late is 3.6 intervals, which counts 3 skipped
    // frames.
    if (late > MAX_FRAMES_BEHIND * _intervalUs) {
        _skipped += static_cast<std::int64_t>(late / _intervalUs);
        _originUs = nowUs;
        _frame = 0;
        return nowUs;
    }
    return due;
}

} // namespace tav::app
