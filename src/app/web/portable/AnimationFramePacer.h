#pragma once
// How many of the game's fixed ticks an animation frame of the browser runs. The browser calls back at
// the display's rate (60, 90, 120 Hz, or less when the page is busy or hidden), the game runs at its own
// fixed rate: each animation frame runs the ticks that real time has made due, at most a few, so that a
// slow frame catches up smoothly and a long pause (a tab in the background) skips what it missed instead
// of running it in a burst.
#include "app/desktop/FramePacer.h"

#include <cstdint>

namespace tav::app::web {

class AnimationFramePacer {
  public:
    /// The most ticks one animation frame runs.
    static constexpr int MAX_TICKS_PER_FRAME = 3;

    /// `fps` below 1 counts as 1. The first tick is due at `startUs`.
    AnimationFramePacer(int fps, std::int64_t startUs);

    /// The ticks to run on the animation frame at `nowUs` (0 to MAX_TICKS_PER_FRAME), counted as run.
    int ticksDue(std::int64_t nowUs);
    /// Ticks skipped so far after falling far behind.
    std::int64_t skipped() const { return _pacer.skipped(); }

  private:
    FramePacer _pacer;
    // A tick counts as due this much before its time (a quarter of a tick): animation frames come at the
    // display's rate with a little jitter, and one that comes a hair early must not leave its tick to the
    // next frame, which would then run two.
    std::int64_t _earlyUs;
};

} // namespace tav::app::web
