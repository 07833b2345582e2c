// Frame-derived time on the virtual clock, and the real clock's basic guarantees.
#include "platform/time/Clock.h"

#include <gtest/gtest.h>

#include <chrono>

namespace tav {
namespace {

// Each case steps a fresh clock frame by frame, then checks that the total is divided once and
// rounded down: 29 frames at 30 fps are 29000 / 30 = 966.67, so 966.
TEST(ClockTest, VirtualTimeIsFramesTimesThousandOverFpsRoundedDown) {
    struct Case {
        int fps;
        std::int64_t frames;
        std::int64_t ms;
    };
    const Case cases[] = {
        {30, 0, 0},     {30, 1, 33},  {30, 2, 66},    {30, 3, 100},  {30, 29, 966},
        {30, 30, 1000}, {24, 1, 41},  {24, 24, 1000}, {60, 59, 983}, {1000, 7, 7},
        {7, 1, 142},    {7, 7, 1000}, {0, 1, 1000},   {-5, 2, 2000}, // a rate below 1 counts as 1
    };
    for (const Case& c : cases) {
        VirtualClock clock(c.fps);
        for (std::int64_t i = 0; i < c.frames; ++i)
            clock.advanceFrame();
        SCOPED_TRACE(testing::Message() << c.fps << " fps, " << c.frames << " frames");
        EXPECT_EQ(clock.frames(), c.frames);
        EXPECT_EQ(clock.nowMs(), c.ms);
        // With no waits, asking for the time of the current frame must agree with the clock's own
        // time.
        EXPECT_EQ(clock.msAtFrame(c.frames), c.ms);
        EXPECT_EQ(clock.fps(), c.fps < 1 ? 1 : c.fps);
    }
}

TEST(ClockTest, VirtualTimeDoesNotDriftOverAnHour) {
    // Adding a rounded 33 ms per frame would lose 36 s over an hour at 30 fps.
    VirtualClock clock(30);
    std::int64_t previous = 0;
    for (int i = 0; i < 30 * 3600; ++i) {
        // Must be read before the step, as it foretells the time that the next advanceFrame() will
        // reach.
        const std::int64_t expectedNext = clock.nextFrameMs();
        clock.advanceFrame();
        ASSERT_EQ(clock.nowMs(), expectedNext);
        // At 30 fps the rounded times run 33, 66, 100, so steps are 33, 33, 34 and no other length
        // may turn up.
        ASSERT_GE(clock.nowMs() - previous, 33);
        ASSERT_LE(clock.nowMs() - previous, 34);
        previous = clock.nowMs();
    }
    EXPECT_EQ(clock.nowMs(), 3'600'000);
}

TEST(ClockTest, VirtualWallTimeFollowsTheStartDate) {
    VirtualClock fixedDate(30);
    EXPECT_EQ(fixedDate.wallTimeMs(), VirtualClock::DEFAULT_WALL_START_MS);
    // 2026-01-01T00:00:00Z counted independently: 56 years from 1970, 14 of them leap years.
    EXPECT_EQ(VirtualClock::DEFAULT_WALL_START_MS, (56LL * 365 + 14) * 86'400'000);
    // 45 frames at 30 fps are 1500 ms, and wall time is the start date plus that.
    for (int i = 0; i < 45; ++i)
        fixedDate.advanceFrame();
    EXPECT_EQ(fixedDate.wallTimeMs(), VirtualClock::DEFAULT_WALL_START_MS + 1500);

    VirtualClock custom(24, 5'000);
    custom.advanceFrame();
    // One frame at 24 fps is 41.67 ms, rounded down to 41 and added to the start of 5000.
    EXPECT_EQ(custom.wallTimeMs(), 5'041);
}

TEST(ClockTest, VirtualWaitMovesTimeOnByExactlyTheWaitAndShiftsLaterFrames) {
    VirtualClock clock(30);
    clock.advanceFrame(); // 33
    clock.waitMs(500);
    EXPECT_EQ(clock.nowMs(), 533);
    EXPECT_EQ(clock.frames(), 1) << "a wait is not a frame";
    EXPECT_EQ(clock.waitedMs(), 500);
    EXPECT_EQ(clock.wallTimeMs(), VirtualClock::DEFAULT_WALL_START_MS + 533);
    // Frame 2 lies at 66 ms and the 500 ms waited is added on top, giving 566.
    EXPECT_EQ(clock.nextFrameMs(), 566);
    clock.waitMs(0);
    // Zero and negative waits change nothing, so time can't be turned back this way.
    clock.waitMs(-20);
    EXPECT_EQ(clock.nowMs(), 533);
    // Frames keep their exact spacing after the wait: frame 30 is one second plus the wait.
    for (int i = 1; i < 30; ++i)
        clock.advanceFrame();
    // The loop starts at 1 because one frame has already passed; 30 frames give 1000 ms plus the
    // 500 waited.
    EXPECT_EQ(clock.nowMs(), 1500);
    clock.waitMs(7);
    // Waits add up to 507 ms and count for future frames too: frame 60 is 2000 + 507.
    EXPECT_EQ(clock.msAtFrame(60), 2507);
}

TEST(ClockTest, SystemWaitReturnsOnlyOnceTheTimeHasPassed) {
    SystemClock clock;
    const std::int64_t start = clock.nowMs();
    clock.waitMs(20);
    // Only the lower bound is checked, as the system may wake a sleeping thread later than asked.
    EXPECT_GE(clock.nowMs() - start, 20);
    const auto wallBefore = clock.wallTimeMs();
    clock.waitMs(0);
    clock.waitMs(-1000);
    EXPECT_LT(clock.wallTimeMs() - wallBefore, 1000) << "no wait for a delay of 0 or less";
}

TEST(ClockTest, SystemClockCountsFromConstructionAndNeverGoesBack) {
    // Taken before the clock is made, so that it is a lower bound for the wall time read at the
    // end.
    const auto before = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    SystemClock clock;
    const std::int64_t first = clock.nowMs();
    EXPECT_GE(first, 0);
    EXPECT_LT(first, 60'000) << "counts from construction, not from some earlier epoch";
    std::int64_t last = first;
    for (int i = 0; i < 1000; ++i) {
        const std::int64_t now = clock.nowMs();
        // Equal readings are allowed, since many calls fall within one millisecond.
        ASSERT_GE(now, last);
        last = now;
    }
    const std::int64_t wall = clock.wallTimeMs();
    EXPECT_GE(wall, before);
    EXPECT_LT(wall - before, 60'000);
}

} // namespace
} // namespace tav
