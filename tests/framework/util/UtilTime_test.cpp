// Util: waiting on the application's clock and the time texts.
#include "framework/util/Util.h"

#include "platform/Runtime.h"
#include "platform/io/DebugLog.h"

#include <gtest/gtest.h>

namespace tav::fw {
namespace {

// Checks the waiting and time text functions of Util with exact expected values, using a
// VirtualClock wherever time has to pass. Sleeping moves that clock by itself, while timers fire
// only inside Runtime::tick, so a test decides when each of the two happens.
TEST(UtilSleepTest, OnAVirtualClockTheTimeMovesOnAtOnceAndNothingRunsMeanwhile) {
    VirtualClock clock(30);
    Runtime runtime(clock);
    std::vector<std::int64_t> fired;
    setTimeout(200, [&] { fired.push_back(getTimer()); });
    Util::sleep(250);
    EXPECT_EQ(getTimer(), 250);
    EXPECT_TRUE(fired.empty()) << "timers wait for the next tick";
    // A frame at 30 per second adds 33 whole milliseconds, so the time becomes 250 + 33 = 283. The
    // timer due at 200 fires in this tick and reads that later time.
    clock.advanceFrame();
    runtime.tick();
    EXPECT_EQ(fired, std::vector<std::int64_t>{283});
    // Zero and negative waits leave the clock where it is.
    Util::sleep(0);
    Util::sleep(-5);
    EXPECT_EQ(getTimer(), 283);
}

TEST(UtilTimeTextTest, FieldsAreTwoDigitsWithALeadingZero) {
    struct Case {
        double ms;
        const char* one;
        const char* two;
        const char* three;
    };
    // The last field counts sixtieths of a second, rounded down: 61500 ms is 1 minute, 1 second
    // and 500 ms, and 500 * 60 / 1000 = 30.
    const Case cases[] = {
        {61500, "01:30", "01:01", "01:01:30"},
        {0, "00:00", "00:00", "00:00:00"},
        {999, "00:59", "00:00", "00:00:59"},
        {59999, "59:59", "00:59", "00:59:59"},
        {600000, "00:00", "10:00", "10:00:00"},
        {6000000 + 16, "00:00", "00:00", "00:00:00"}, // minutes are taken mod 100
        {125250.7, "05:15", "02:05", "02:05:15"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Util::timeToString(c.ms), c.one) << c.ms;
        EXPECT_EQ(Util::timeToString2(c.ms), c.two) << c.ms;
        EXPECT_EQ(Util::timeToString3(c.ms), c.three) << c.ms;
    }
}

TEST(UtilTimeTextTest, TimeStampUsesTheRuntimeWallClock) {
    // The wall clock starts at 5000, and one frame of 33 ms makes the stamp 5033.
    VirtualClock clock(30, 5000);
    Runtime runtime(clock);
    clock.advanceFrame();
    debugLog().clearCaptured();
    debugLog().setCapture(true);
    Util::traceTimeStamp("loaded", 3, true);
    Util::traceTimeStamp();
    // Takes a copy, so the lines outlive the clearing of the log below.
    const auto lines = debugLog().captured();
    debugLog().setCapture(false);
    debugLog().clearCaptured();
    EXPECT_EQ(lines, (std::vector<std::string>{"5033 loaded 3 true", "5033"}));
}

} // namespace
} // namespace tav::fw
