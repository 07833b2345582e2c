// The fatal path: the two lines, the wait on the application's clock, and the end of the program.
#include "framework/error/ErrorHandler.h"
#include "framework/error/Errors.h"
#include "framework/error/FatalErrorCapture.h"
#include "framework/error/GameError.h"
#include "platform/Runtime.h"
#include "platform/display/Clip.h"

#include <gtest/gtest.h>

#include <chrono>

namespace tav::fw {
namespace {

// The tests reach the fatal path in two ways. In process, a FatalErrorCapture or a throwing
// terminator takes the place of the real exit, so the written lines, the clock and the exit code
// can be checked afterwards. In the death tests the program really ends, but in a child process
// started by googletest, and the checks read its exit code and error output.
constexpr const char* ABSTRACT_LINE =
    R"(>>> Error [Type: Internal] [Code: 1] Class "framework.error::ErrorMessage" is abstract and thus cannot be directly instantiated.)";

TEST(GameErrorTest, WritesTheMessageAndTheTerminationLineThenWaitsOnTheRuntimeClock) {
    VirtualClock clock(30);
    Runtime runtime(clock);
    clock.advanceFrame();
    int timerRuns = 0;
    // The wait moves the runtime's time on without ticking the runtime, so this callback must
    // still not have run when the fatal call is over.
    setTimeout(100, [&] { ++timerRuns; });
    test::FatalErrorCapture fatal;
    const std::int64_t before = getTimer();
    const auto lines =
        fatal.fatalLines([] { GameError::throwError(ErrorSingleton(Value(Clip::staticClass()))); });
    EXPECT_EQ(
        lines,
        (std::vector<std::string>{
            R"(>>> Error [Type: Internal] [Code: 2] Class "platform.display::Clip" implements singleton and thus cannot be directly instantiated.)",
            "Forced program termination."}));
    EXPECT_EQ(getTimer() - before, GameError::EXIT_DELAY);
    EXPECT_EQ(clock.frames(), 1) << "no frame ran during the wait";
    EXPECT_EQ(timerRuns, 0) << "nothing else runs during the wait";
}

TEST(GameErrorTest, MakingAPlainErrorMessageIsFatal) {
    test::FatalErrorCapture fatal;
    EXPECT_EQ(fatal.fatalMessage([] { ErrorMessage plain; }), ABSTRACT_LINE);
}

TEST(GameErrorTest, TheTerminatorCanBeReplacedAndRestored) {
    std::vector<int> codes;
    // This terminator throws because one that returns is followed by the real exit, which would
    // end the whole test program. It refers to the local codes, so the previous terminator is put
    // back before the test ends.
    auto previous = GameError::setTerminator([&](int code) {
        codes.push_back(code);
        throw test::FatalExit{code};
    });
    VirtualClock clock(30);
    Runtime runtime(clock);
    EXPECT_THROW(GameError::throwError(ErrorAbstractClass(Value(3))), test::FatalExit);
    EXPECT_EQ(codes, std::vector<int>{0});
    auto mine = GameError::setTerminator(std::move(previous));
    EXPECT_TRUE(static_cast<bool>(mine));
}

class GameErrorDeathTest : public ::testing::Test {
  protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(GameErrorDeathTest, TheRealEndExitsWithCodeZeroAfterTheDelay) {
    // No runtime: the wait runs on real time, as it would before any runtime exists.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EXIT(
        { ErrorMessage plain; }, ::testing::ExitedWithCode(0),
        R"(>>> Error \[Type: Internal\] \[Code: 1\] Class "framework\.error::ErrorMessage" is abstract and thus cannot be directly instantiated\.
Forced program termination\.)");
    // This is a lower bound only, since starting the child process counts in the measured time as
    // well.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(GameError::EXIT_DELAY));
}

TEST_F(GameErrorDeathTest, ATerminatorThatReturnsIsFollowedByTheRealEnd) {
    // The whole block runs in the child, so the terminator that does nothing is never installed
    // for the tests that follow.
    EXPECT_EXIT(
        {
            VirtualClock clock(30);
            Runtime runtime(clock);
            GameError::setTerminator([](int) {});
            ErrorHandler::getChildByName(Value(runtime.stagePtr()), "missing");
        },
        ::testing::ExitedWithCode(0),
        R"(>>> Error \[Type: Design\] \[Code: 100\] Object of type "platform\.display::Stage" expects a child named "missing"\.)");
}

} // namespace
} // namespace tav::fw
