// Filling template markers with values, left to right.
#include "framework/error/MarkerReplacer.h"

#include "platform/io/DebugLog.h"

#include <gtest/gtest.h>

namespace tav::fw {
namespace {

TEST(MarkerReplacerTest, MarkersTakeTheValuesInOrder) {
    struct Case {
        std::string marker, text;
        List values;
        std::string expected;
    };
    const Case cases[] = {
        {"%", "a % b % c %", {1, 2}, "a 1 b 2 c %"},  // the third marker stays
        {"%", "% and %", {"x", "y", "z"}, "x and y"}, // extra values are ignored
        {"%", "%%", {true, nullptr}, "truenull"},
        {"%", "no markers", {1}, "no markers"},
        {"%", "", {1}, ""},
        {"%", "%", {0.5}, "0.5"},
        {"#", "# is #", {"it", "%"}, "it is %"},          // a value's text is not searched again
        {"\\$\\d", "$1 + $2 = $x", {3, 4}, "3 + 4 = $x"}, // the marker is a pattern
        {".", "ab", {1}, "1b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MarkerReplacer(c.marker).replace(c.text, c.values), c.expected) << c.text;
    EXPECT_EQ(MarkerReplacer().marker(), "%");
}

TEST(MarkerReplacerTest, AnInvalidPatternIsReportedAndMatchedAsPlainText) {
    debugLog().setCapture(true);
    debugLog().clearCaptured();
    const MarkerReplacer replacer("(");
    const std::vector<std::string> lines = debugLog().captured();
    debugLog().setCapture(false);
    debugLog().clearCaptured();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0],
              "MarkerReplacer: the marker \"(\" is not a valid pattern; it is matched as plain text");
    EXPECT_EQ(replacer.replace("f( g( h(", {1, 2}), "f1 g2 h(");
}

} // namespace
} // namespace tav::fw
