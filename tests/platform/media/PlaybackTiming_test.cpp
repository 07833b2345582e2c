// Positions and end times of playbacks from length, start, loops and the time of the play call.
#include "platform/media/PlaybackTiming.h"

#include <gtest/gtest.h>

namespace tav {
namespace {

TEST(PlaybackTimingTest, EndTimesFollowStartAndLoops) {
    const struct {
        PlaybackTiming timing;
        std::optional<double> endsAt;
    } cases[] = {
        {{1000, 0, 0, 100}, 1100.0}, // once
        {{1000, 0, 2, 100}, 3100.0}, // three passes
        {{1000, 400, 1, 0}, 1200.0}, // each pass from 400
        {{1000, 1500, 0, 50}, 50.0}, // starting past the end ends at once
        {{1000, 0, LOOP_FOREVER, 0}, std::nullopt},
        {{0, 0, LOOP_FOREVER, 20}, 20.0}, // an empty sound cannot loop for ever
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.timing.endsAtMs(), c.endsAt)
            << c.timing.lengthMs << " " << c.timing.startMs << " " << c.timing.loops;
    }
}

TEST(PlaybackTimingTest, PositionsWrapToTheStartOfEachPassAndStopAtTheEnd) {
    const PlaybackTiming looped{1000, 200, 2, 100};
    const struct {
        std::int64_t now;
        double position;
    } cases[] = {{0, 200},    {100, 200},  {500, 600},   {900, 200},
                 {1000, 300}, {2499, 999}, {2500, 1000}, {9000, 1000}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(looped.positionAt(c.now), c.position) << c.now;
    EXPECT_DOUBLE_EQ((PlaybackTiming{1000, 0, LOOP_FOREVER, 0}.positionAt(1000LL * 1000 + 250)), 250);
    EXPECT_DOUBLE_EQ((PlaybackTiming{300, 500, 0, 0}.positionAt(10)), 300);
}

} // namespace
} // namespace tav
