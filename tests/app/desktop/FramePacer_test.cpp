// The desktop's frame schedule: fixed rate without drift, and skipping ahead when far behind.
#include "app/desktop/FramePacer.h"

#include <gtest/gtest.h>

namespace tav::app {
namespace {

TEST(FramePacerTest, KeepsAFixedRateWithoutDrift) {
    FramePacer pacer(30, 1000);
    EXPECT_EQ(pacer.dueUs(), 1000);
    // Frames that finish early or a little late keep the schedule: frame n is due at 1000 + n * 33333.3 us.
    EXPECT_EQ(pacer.frameDone(2000), 1000 + 33333);
    EXPECT_EQ(pacer.frameDone(1000 + 40000), 1000 + 66667);
    for (int i = 3; i <= 30; ++i)
        pacer.frameDone(1000 + i * 33333 - 5000);
    EXPECT_EQ(pacer.dueUs(), 1000 + 1000000) << "30 frames later is one second later, exactly";
    EXPECT_EQ(pacer.skipped(), 0);
}

TEST(FramePacerTest, CatchesUpALittleButSkipsAheadWhenFarBehind) {
    FramePacer pacer(10, 0); // 100 ms a frame
    // 250 ms late: the next frames are already due, they run at once to catch up.
    EXPECT_EQ(pacer.frameDone(350000), 100000);
    EXPECT_EQ(pacer.frameDone(350000), 200000);
    // Half a second late (a stall): the schedule restarts now instead of running five frames in a burst.
    EXPECT_EQ(pacer.frameDone(800000), 800000);
    EXPECT_EQ(pacer.skipped(), 5);
    EXPECT_EQ(pacer.frameDone(800000 + 100), 900000);
    EXPECT_EQ(FramePacer(0, 0).frameDone(0), 1000000) << "a rate below 1 counts as 1";
}

} // namespace
} // namespace tav::app
