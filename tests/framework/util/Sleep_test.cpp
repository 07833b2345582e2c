// Util::sleep waits on the application's clock and lets nothing else run.
#include "framework/util/Util.h"

#include "platform/Runtime.h"

#include <gtest/gtest.h>

namespace tav::fw {
namespace {

TEST(UtilSleepTest, OnAVirtualClockTheTimeMovesOnAtOnceAndNothingRunsMeanwhile) {
    VirtualClock clock(30);
    Runtime runtime(clock);
    std::vector<std::int64_t> fired;
    setTimeout(200, [&] { fired.push_back(getTimer()); });
    Util::sleep(250);
    EXPECT_EQ(getTimer(), 250);
    EXPECT_TRUE(fired.empty()) << "timers wait for the next tick";
    clock.advanceFrame();
    runtime.tick();
    EXPECT_EQ(fired, std::vector<std::int64_t>{283});
    Util::sleep(0);
    Util::sleep(-5);
    EXPECT_EQ(getTimer(), 283);
}

} // namespace
} // namespace tav::fw
