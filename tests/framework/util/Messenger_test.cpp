// Message lines, their sources, and the separator before the run's first class-level message.
#include "framework/util/Messenger.h"

#include "platform/io/DebugLog.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace tav::fw {
namespace {

class MessengerTest : public ::testing::Test {
  protected:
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
    Messenger engine(Messenger::ENGINE_MESSAGE_HEADER);
    engine.show("as an instance");
    EXPECT_EQ(lines(), (std::vector<std::string>{"[Logger] Message: Received IOErrorEvent",
                                                 "[Logger] Message: Logged [a] [b]",
                                                 "[Engine] Message: as an instance"}));
}

TEST_F(MessengerTest, TheFirstClassLevelMessageOfTheRunIsPrecededBySeparatorLine) {
    Messenger("Logger").show("before");
    Messenger::engineShow("Game name:", "tavirelle");
    Messenger::engineShow(true);
    Messenger::engineWebConsoleShow("page", 2);
    Messenger::engineShow();
    EXPECT_EQ(lines(),
              (std::vector<std::string>{"[Logger] Message: before", "------------------------",
                                        "[Engine] Message: Game name: tavirelle", "[Engine] Message: true",
                                        "[Engine] Message: page 2", "[Engine] Message: "}));
}

TEST_F(MessengerTest, APageMessageCanOpenTheRun) {
    Messenger::engineWebConsoleShow("first");
    Messenger::engineShow("second");
    EXPECT_EQ(lines(), (std::vector<std::string>{"------------------------", "[Engine] Message: first",
                                                 "[Engine] Message: second"}));
}

} // namespace
} // namespace tav::fw
