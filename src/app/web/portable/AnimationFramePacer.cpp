/*
 * Counts due ticks by reporting each to the desktop's FramePacer and asking again, up to the
 * limit.
 */
#include "app/web/portable/AnimationFramePacer.h"

#include <algorithm>

namespace tav::app::web {

AnimationFramePacer::AnimationFramePacer(int fps, std::int64_t startUs)
    : _pacer(fps, startUs), _earlyUs(250'000 / std::max(fps, 1)) {}

int AnimationFramePacer::ticksDue(std::int64_t nowUs) {
    int ticks = 0;
    // At 60 fps the allowance is 4166 us, so a tick due at 100000 runs from 95834 on.
    while (ticks < MAX_TICKS_PER_FRAME && nowUs + _earlyUs >= _pacer.dueUs()) {
        _pacer.frameDone(nowUs);
        ++ticks;
    }
    return ticks;
}

} // namespace tav::app::web
