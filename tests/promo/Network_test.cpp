// The link gateway: one shared object that opens nothing, logs each link and answers whether it got one.
#include "platform/net/WebRequest.h"
#include "promo/Network.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace tav::promo {
namespace {

// Exercises the gateway that promotion links pass through, using the shared object and the log as
// the only evidence of a call. An accepted link leaves one line with its address and window, and a
// refused one leaves none.
TEST(NetworkTest, IsOneSharedGatewayWithItsDelimiters) {
    EXPECT_EQ(&Network::singleton(), &Network::singleton());
    EXPECT_EQ(Network::ZONE_DELIM, "|");
    EXPECT_EQ(Network::ZONE_SUFFIX_DELIM, "_");
}

TEST(NetworkTest, GotoURLAnswersWhetherItWasHandedARequestAndLogsIt) {
    Network& network = Network::singleton();
    test::LogCapture log;

    // The cast gives the null a pointer type, which selects the overload taking a request pointer.
    // Null and a request with an empty address are both answered with false.
    EXPECT_FALSE(network.gotoURL(static_cast<const WebRequest*>(nullptr)));
    EXPECT_FALSE(network.gotoURL(WebRequest("")));
    EXPECT_TRUE(log.lines().empty()) << "no request, nothing to log";

    const WebRequest request("http://p.invalid/?utm_content=simple|thumb1");
    EXPECT_TRUE(network.gotoURL(request, "_blank"));
    // No window is passed here, yet the logged line ends in "_blank", the same as for the explicit
    // argument above.
    EXPECT_TRUE(network.gotoURL(std::string_view("https://social.invalid/page")));
    const std::vector<std::string> expected = {
        "Network: link http://p.invalid/?utm_content=simple|thumb1 in window _blank",
        "Network: link https://social.invalid/page in window _blank"};
    EXPECT_EQ(log.lines(), expected) << "the default window is a new one";
}

TEST(NetworkTest, OutgoingSendsNothingAndAnswersFalse) {
    test::LogCapture log;
    EXPECT_FALSE(Network::singleton().outgoing("logo_button"));
    EXPECT_FALSE(Network::singleton().outgoing("unit", std::string("facebook"), false));
    EXPECT_TRUE(log.lines().empty());
}

} // namespace
} // namespace tav::promo
