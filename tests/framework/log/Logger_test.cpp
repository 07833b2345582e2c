// Click logging against a local server: the POST's four form fields, the line written as the request
// starts, the line for a transport failure, and silence without a registered logger.
#include "framework/global/Globals.h"
#include "framework/log/Logger.h"
#include "platform/Runtime.h"
#include "platform/net/WebClient.h"
#include "platform/time/Clock.h"
#include "support/LocalHttpServer.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

namespace tav::fw {
namespace {

using namespace std::chrono_literals;
using Lines = std::vector<std::string>;

// Runs the logger with a real web client against a server on this machine. A request needs both
// real time, for the network, and runtime ticks, which bring its result back, and tickUntil
// supplies both. The server's handler runs on another thread, so posts is read and written under
// the mutex.
class LoggerTest : public ::testing::Test {
  protected:
    LoggerTest() {
        Globals::reset();
        runtime.services().web = makeWebClient(runtime);
    }
    ~LoggerTest() override { Globals::reset(); }

    // Gives up after 1000 rounds, about five seconds of sleeping, and returns false, so a lost
    // request fails the test instead of hanging it. The sleep is needed because the virtual clock
    // moves on without any real time passing.
    template <class Done> bool tickUntil(Done done) {
        for (int i = 0; i < 1000; ++i) {
            clock.advanceFrame();
            runtime.tick();
            if (done()) return true;
            std::this_thread::sleep_for(5ms);
        }
        return false;
    }
    std::size_t received() {
        std::lock_guard lock(mutex);
        return posts.size();
    }

    test::LocalHttpServer server;
    // The runtime is built on this clock, so the clock is declared first and is destroyed after
    // it.
    VirtualClock clock{30};
    Runtime runtime{clock};
    std::mutex mutex;
    std::vector<httplib::Request> posts;
    test::LogCapture log;
};

TEST_F(LoggerTest, LogPostsTheFourFieldsAndSaysSoAtOnce) {
    server.server().Post(Logger::SCRIPT_PATH, [this](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(mutex);
        posts.push_back(req);
        res.set_content("ok", "text/plain");
    });
    server.start();
    auto logger =
        std::make_shared<Logger>("tour", "http://games.invalid/tour", server.url(Logger::SCRIPT_PATH));
    ASSERT_TRUE(Globals::addObject(Value(logger), Globals::LOGGER));

    Logger::logClick("menu", "logo_button");
    // No tick has run yet, so the line cannot depend on the server's answer.
    EXPECT_EQ(log.lines(),
              (Lines{"[Logger] Message: Logged [tour] [http://games.invalid/tour] [menu] [logo_button]"}))
        << "written as the request starts";
    ASSERT_TRUE(tickUntil([&] { return received() == 1; }));
    // Taken only after the waiting is done: received() locks the same mutex, which is not
    // recursive.
    std::lock_guard lock(mutex);
    const httplib::Request& post = posts[0];
    EXPECT_EQ(post.get_header_value("Content-Type"), "application/x-www-form-urlencoded");
    // The fields come in alphabetical order and the values are percent-encoded, with : as %3A and
    // / as %2F.
    EXPECT_EQ(post.body,
              "button_name=logo_button&domain_url=http%3A%2F%2Fgames.invalid%2Ftour&game_name=tour&"
              "game_zone=menu");
    EXPECT_EQ(post.get_param_value("game_zone"), "menu");
}

TEST_F(LoggerTest, ATransportFailureGivesOneLine) {
    Logger logger("tour", "d",
                  "http://127.0.0.1:" + std::to_string(test::unusedPort()) + Logger::SCRIPT_PATH);
    // True means that the request was started. Nothing listens on the port, so the failure arrives
    // later, during the ticks.
    EXPECT_TRUE(logger.log("menu", "facebook_button"));
    ASSERT_TRUE(tickUntil([&] { return log.count("Received IOErrorEvent") == 1; }));
    EXPECT_EQ(log.lines().back(), "[Logger] Message: Received IOErrorEvent");
}

TEST_F(LoggerTest, WithoutARegisteredLoggerNothingIsSentOrWritten) {
    // The stub keeps a list of requests, so an empty list shows that nothing was sent, not merely
    // that nothing arrived.
    auto stub = makeStubWebClient(runtime);
    runtime.services().web = stub;
    Logger::logClick("menu", "logo_button");
    EXPECT_TRUE(stub->requests().empty());
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(Logger::defaultEndpoint(), "http://log.tavirelle.invalid/logging/log_script.php");
}

} // namespace
} // namespace tav::fw
