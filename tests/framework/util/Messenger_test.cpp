// Message lines, their sources, and the separator before the run's first class-level message.
#include "framework/util/Messenger.h"

#include "platform/Runtime.h"
#include "platform/io/DebugLog.h"
#include "platform/io/PageConsole.h"
#include "platform/time/Clock.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace tav::fw {
namespace {

class MessengerTest : public ::testing::Test {
  protected:
    // The separator state belongs to the run and not to an instance, so without this reset a test
    // would depend on the ones before it.
    void SetUp() override { Messenger::beginRun(); }
    const std::vector<std::string>& lines() const { return _log.lines(); }

  private:
    test::LogCapture _log;
};

TEST_F(MessengerTest, InstanceMessagesNeverWriteTheSeparator) {
    Messenger logger("Logger");
    EXPECT_EQ(logger.from(), "Logger");
    logger.show("Received IOErrorEvent");
    logger.webConsoleShow("Logged", "[a]", "[b]");
    // Shares its header with the class-level functions, which shows that the separator depends on
    // how a message is sent and not on its source name.
    Messenger engine(Messenger::ENGINE_MESSAGE_HEADER);
    engine.show("as an instance");
    EXPECT_EQ(lines(), (std::vector<std::string>{"[Logger] Message: Received IOErrorEvent",
                                                 "[Logger] Message: Logged [a] [b]",
                                                 "[Engine] Message: as an instance"}));
}

TEST_F(MessengerTest, TheFirstClassLevelMessageOfTheRunIsPrecededBySeparatorLine) {
    // An instance message does not use up the separator: it still appears before the first engine
    // line.
    Messenger("Logger").show("before");
    Messenger::engineShow("Game name:", "tavirelle");
    Messenger::engineShow(true);
    Messenger::engineWebConsoleShow("page", 2);
    // Without arguments the line is the bare header, including its trailing space.
    Messenger::engineShow();
    EXPECT_EQ(lines(),
              (std::vector<std::string>{"[Logger] Message: before", "------------------------",
                                        "[Engine] Message: Game name: tavirelle", "[Engine] Message: true",
                                        "[Engine] Message: page 2", "[Engine] Message: "}));
}

TEST_F(MessengerTest, APageMessageCanOpenTheRun) {
    // The page route counts as class-level too, so it writes the separator and engineShow then
    // adds none.
    Messenger::engineWebConsoleShow("first");
    Messenger::engineShow("second");
    EXPECT_EQ(lines(), (std::vector<std::string>{"------------------------", "[Engine] Message: first",
                                                 "[Engine] Message: second"}));
}

class LinePage final : public PageConsole {
  public:
    // The view is copied into a string, because the text behind it need not outlive the call.
    void writeLine(std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

TEST_F(MessengerTest, PageMessagesReachThePageBridgeWhenTheHostHasOne) {
    VirtualClock clock{30};
    Runtime runtime{clock};
    Messenger logger("Logger");

    // No bridge (desktop and headless hosts): the debug log takes the line.
    EXPECT_FALSE(hasPageConsole());
    logger.webConsoleShow("Logged", "[a]");
    EXPECT_EQ(lines(), (std::vector<std::string>{"[Logger] Message: Logged [a]"}));

    auto page = std::make_shared<LinePage>();
    // The bridge is installed after the logger was made, yet the logger's next page message uses
    // it: the route is looked up per message, not fixed at construction.
    runtime.services().page = page;
    EXPECT_TRUE(hasPageConsole());
    logger.webConsoleShow("Logged", "[b]");
    // show() keeps to the debug log even while a bridge is present.
    logger.show("to the log");
    // This is the first class-level message of the run, so it splits: the text goes to the page
    // and the separator to the log.
    Messenger::engineWebConsoleShow("page", 2);
    EXPECT_EQ(page->lines,
              (std::vector<std::string>{"[Logger] Message: Logged [b]", "[Engine] Message: page 2"}));
    // The separator belongs to the debug log whichever route opened the run.
    EXPECT_EQ(lines(),
              (std::vector<std::string>{"[Logger] Message: Logged [a]", "[Logger] Message: to the log",
                                        "------------------------"}));
}

} // namespace
} // namespace tav::fw
