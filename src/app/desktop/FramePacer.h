#pragma once
// When the desktop host runs its frames: a fixed rate, anchored so that it does not drift, and
// re-anchored when the host falls far behind so that missed frames are skipped rather than run in a burst.
#include <cstdint>

namespace tav::app {

class FramePacer {
  public:
    /// Frames missed before the pacer gives up catching up and skips ahead.
    static constexpr int MAX_FRAMES_BEHIND = 3;

    /// `fps` below 1 counts as 1. The first frame is due at `startUs`.
    FramePacer(int fps, std::int64_t startUs);

    /// Time (microseconds on the caller's clock) at which the next frame is due.
    std::int64_t dueUs() const;
    /// Marks the due frame as run at `nowUs` and returns when the following one is due. When the frame
    /// after it is already more than MAX_FRAMES_BEHIND frames late, the schedule restarts at `nowUs` and
    /// the next frame is due at once.
    std::int64_t frameDone(std::int64_t nowUs);
    /// Frames skipped so far by re-anchoring.
    std::int64_t skipped() const { return _skipped; }

  private:
    double _intervalUs;
    std::int64_t _originUs;
    std::int64_t _frame = 0;
    std::int64_t _skipped = 0;
};

} // namespace tav::app
