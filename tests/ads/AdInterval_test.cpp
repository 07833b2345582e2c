// Reading the rotation interval from the settings' text, and the fallback for texts that would make the
// rotation run on every frame.
#include "ads/AdInterval.h"

#include <gtest/gtest.h>

#include <string>

namespace tav::game {
namespace {

TEST(AdIntervalTest, ReadsMillisecondsAndFallsBackToSixSecondsForWhatCannotBeUsed) {
    struct Case {
        std::string text;
        std::int64_t ms;
        bool fellBack;
    };
    const Case cases[] = {
        {"6000", 6000, false}, {" 4500 ", 4500, false}, {"6000.0", 6000, false},
        {"1e4", 10000, false}, {"2.6", 3, false},       {"1e300", LONGEST_AD_INTERVAL_MS, false},
        {"", 6000, true},      {"   ", 6000, true},     {"abc", 6000, true},
        {"60s", 6000, true},   {"0", 6000, true},       {"0.4", 6000, true},
        {"-5", 6000, true},    {"nan", 6000, true},     {"inf", 6000, true},
        {"null", 6000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        const AdInterval read = readAdInterval(c.text);
        EXPECT_EQ(read.ms, c.ms);
        EXPECT_EQ(read.fellBack, c.fellBack);
    }
}

} // namespace
} // namespace tav::game
