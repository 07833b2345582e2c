// Opening addresses: only web addresses are handed on, each as one argument of a program started without
// a shell; the children are reaped from the runtime's poll step.
#include "platform/Runtime.h"
#include "platform/net/BrowserLinkOpener.h"
#include "platform/net/LinkOpener.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace tav {
namespace {

using namespace std::chrono_literals;

TEST(LinkOpener, RecordsAcceptedAddressesAndRefusesTheRestWithOneLogLine) {
    test::LogCapture log;
    RecordingLinkOpener opener;
    const char* accepted[] = {"http://portal.test/", "HTTPS://portal.test/play/g?utm_content=simple|thumb1"};
    const char* refused[] = {"file:///etc/passwd", "javascript:alert(1)", "data:text/html,x", "",
                             "relative/page",      "http://host/a b",     "http://host/\nx"};
    for (const char* url : accepted)
        EXPECT_TRUE(opener.open(url)) << url;
    for (const char* url : refused)
        EXPECT_FALSE(opener.open(url, "_self")) << url;

    EXPECT_EQ(opener.opened(), (std::vector<std::string>{accepted[0], accepted[1]}));
    ASSERT_EQ(opener.requests().size(), 9u);
    EXPECT_EQ(opener.requests()[0].window, "_blank");
    EXPECT_FALSE(opener.requests()[8].accepted);
    EXPECT_EQ(log.count("links: refused to open"), 7u);
    EXPECT_EQ(log.count("links: open http://portal.test/ in window _blank"), 1u);
    EXPECT_EQ(log.count("links: refused to open \"http://host/\\x0Ax\""), 1u); // no raw newline in the log
}

TEST(BrowserLinkOpener, OpensWebAddressesInANewWindowAndRefusesTheRestAsNatively) {
    test::LogCapture log;
    std::vector<std::string> windows;
    bool pageAccepts = true;
    BrowserLinkOpener opener([&](const std::string& url) {
        windows.push_back(url);
        return pageAccepts;
    });
    EXPECT_TRUE(opener.open("https://portal.test/play?g=1", "_self")); // never replaces the game's page
    EXPECT_FALSE(opener.open("javascript:alert(1)"));
    EXPECT_FALSE(opener.open("file:///etc/passwd"));
    pageAccepts = false;
    EXPECT_FALSE(opener.open("http://portal.test/"));
    EXPECT_EQ(windows, (std::vector<std::string>{"https://portal.test/play?g=1", "http://portal.test/"}));
    EXPECT_EQ(log.count("links: open https://portal.test/play?g=1 in a new window"), 1u);
    EXPECT_EQ(log.count(": only http and https addresses are opened"), 2u);
    EXPECT_EQ(log.count("links: the page refused to open http://portal.test/"), 1u);
}

class DesktopLinkOpenerTest : public ::testing::Test {
  protected:
    bool reapAll(DesktopLinkOpener& opener) {
        for (int i = 0; i < 500 && opener.runningCount() > 0; ++i) {
            runtime.tick();
            std::this_thread::sleep_for(5ms);
        }
        return opener.runningCount() == 0;
    }
    test::TempFolder dir;
    VirtualClock clock{30};
    Runtime runtime{clock};
};

TEST_F(DesktopLinkOpenerTest, AddressArrivesVerbatimAsTheOnlyArgumentWithNoShellInvolved) {
    // The stand-in opener writes its argument count and each argument, NUL-terminated.
    auto program = dir / "fake-open";
    test::writeScript(program, "out=\"$(dirname \"$0\")/args\"\n"
                               "printf '%s\\n' \"$#\" > \"$out\"\n"
                               "for a in \"$@\"; do printf '%s\\0' \"$a\" >> \"$out\"; done\n");
    auto marker = dir / "marker";
    std::string url = "http://portal.test/?q=$(touch${IFS}" + marker.string() + ")&r=`touch${IFS}" +
                      marker.string() + "`;x|y>z<w'\"*";
    auto opener = makeDesktopLinkOpener(runtime, program.string());

    EXPECT_TRUE(opener->open(url));
    EXPECT_FALSE(opener->open("file:///etc/passwd")); // refused before any program starts
    EXPECT_EQ(opener->runningCount(), 1u);
    ASSERT_TRUE(reapAll(*opener));

    EXPECT_EQ(test::readText(dir / "args"), "1\n" + url + std::string(1, '\0'));
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST_F(DesktopLinkOpenerTest, MissingOrFailingOpenerIsLogged) {
    test::LogCapture log;
    auto missing = makeDesktopLinkOpener(runtime, "tavirelle-no-such-opener");
    EXPECT_FALSE(missing->open("http://portal.test/"));
    EXPECT_EQ(log.count("links: cannot open http://portal.test/: tavirelle-no-such-opener is not installed"),
              1u);

    auto program = dir / "failing-open";
    test::writeScript(program, "exit 3\n");
    auto failing = makeDesktopLinkOpener(runtime, program.string());
    EXPECT_TRUE(failing->open("https://portal.test/x"));
    ASSERT_TRUE(reapAll(*failing));
    EXPECT_EQ(log.count("failed with exit code 3 for https://portal.test/x"), 1u);
}

TEST(LinkOpenerStandIn, RuntimeWithoutHostGetsARecordingOpener) {
    VirtualClock clock(30);
    Runtime runtime(clock);
    linkOpener().open("http://partner.test/");
    auto recording = std::dynamic_pointer_cast<RecordingLinkOpener>(runtime.services().links);
    ASSERT_NE(recording, nullptr);
    EXPECT_EQ(recording->opened(), std::vector<std::string>{"http://partner.test/"});
}

} // namespace
} // namespace tav
