#pragma once
// Time sources for the runtime: the real clock for interactive hosts, a frame-stepped one for headless runs.
#include <chrono>
#include <cstdint>

namespace tav {

/// Where the runtime reads the time from.
class Clock {
  public:
    virtual ~Clock();
    /// Milliseconds since the app started.
    [[nodiscard]] virtual std::int64_t nowMs() const = 0;
    /// Milliseconds since 1970-01-01T00:00:00Z.
    [[nodiscard]] virtual std::int64_t wallTimeMs() const = 0;
    /// Blocks the calling thread until nowMs() has moved on by at least `ms` (nothing for ms <= 0). Nothing
    /// else runs meanwhile: no timer, no input, no frame. This default spins on nowMs(), which suits clocks
    /// that follow real time; a clock whose time moves only when told must override it, or it spins for ever.
    virtual void waitMs(std::int64_t ms);
};

/// The machine's clocks: a steady clock counted from construction, and the system clock for wall time.
class SystemClock : public Clock {
  public:
    SystemClock();
    [[nodiscard]] std::int64_t nowMs() const override;
    [[nodiscard]] std::int64_t wallTimeMs() const override;
    /// An active wait: spins on the steady clock, without sleeping, until the time has passed.
    void waitMs(std::int64_t ms) override;

  private:
    std::chrono::steady_clock::time_point _start;
};

/// Time that moves only when told to, one frame at a time. The time is derived from the frame count
/// (frames * 1000 / fps, rounded down), so it never drifts however many frames pass, plus the time spent
/// in waitMs(), which shifts every later frame by exactly the time waited.
class VirtualClock : public Clock {
  public:
    /// 2026-01-01T00:00:00Z, so headless runs see the same date every time.
    static constexpr std::int64_t DEFAULT_WALL_START_MS = 1767225600000;

    /// A frame rate below 1 is treated as 1.
    explicit VirtualClock(int fps, std::int64_t wallStartMs = DEFAULT_WALL_START_MS);

    void advanceFrame() { ++_frames; }

    [[nodiscard]] std::int64_t nowMs() const override { return msAtFrame(_frames); }
    [[nodiscard]] std::int64_t wallTimeMs() const override { return _wallStartMs + nowMs(); }
    /// Moves the time on by exactly `ms` at once (nothing for ms <= 0) without counting a frame, so a wait
    /// inside a handler ends deterministically instead of spinning on a clock that cannot move.
    void waitMs(std::int64_t ms) override;

    /// The time the clock shows once `frame` frames have passed (with the waits made so far).
    [[nodiscard]] std::int64_t msAtFrame(std::int64_t frame) const { return frame * 1000 / _fps + _waitedMs; }
    /// The time after the next advanceFrame().
    [[nodiscard]] std::int64_t nextFrameMs() const { return msAtFrame(_frames + 1); }
    [[nodiscard]] std::int64_t frames() const { return _frames; }
    [[nodiscard]] int fps() const { return _fps; }
    /// The total time added by waitMs().
    [[nodiscard]] std::int64_t waitedMs() const { return _waitedMs; }

  private:
    int _fps;
    std::int64_t _wallStartMs;
    std::int64_t _frames = 0;
    std::int64_t _waitedMs = 0;
};

} // namespace tav
