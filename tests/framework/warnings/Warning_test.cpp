// The warning line: "[source] Warning:" and the values, joined by single spaces.
#include "framework/warnings/Warning.h"

#include "platform/io/DebugLog.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace tav::fw {
namespace {

// Checks the exact text that Warning::show writes to the debug log. GoogleTest builds a new
// fixture for each test, so the log capture it holds starts and ends with that test.
class WarningTest : public ::testing::Test {
  protected:
    const std::vector<std::string>& lines() const { return _log.lines(); }

  private:
    test::LogCapture _log;
};

TEST_F(WarningTest, OneLinePerWarningWithTheValuesJoinedBySpaces) {
    // The quote marks belong to the neighbouring pieces, so the joining spaces end up inside them,
    // around delayedCall.
    Warning::show("FrameTimer", "Function \"", "delayedCall", "\" called before object initialization.");
    Warning::show("SoundManager", "Attempted to play an unregistered sound", "\"boom\"");
    // With no values the line ends at the colon, without a trailing space.
    Warning::show("Unit");
    // A list wrapped in a Value is one value and prints with commas, as 1,2. The List passed
    // further down is spread out instead, giving a b.
    Warning::show("Flags", true, 3, 0.25, nullptr, Value::list({1, 2}));
    const List asList{"a", "b"};
    Warning::show("List", asList);
    EXPECT_EQ(lines(),
              (std::vector<std::string>{
                  R"([FrameTimer] Warning: Function " delayedCall " called before object initialization.)",
                  R"([SoundManager] Warning: Attempted to play an unregistered sound "boom")",
                  "[Unit] Warning:",
                  "[Flags] Warning: true 3 0.25 null 1,2",
                  "[List] Warning: a b",
              }));
}

} // namespace
} // namespace tav::fw
