// The tracked link format, the host it names and the placements table.
#include "BuildSettings.h"
#include "platform/Runtime.h"
#include "platform/time/Clock.h"
#include "promo/Host.h"
#include "promo/Placements.h"
#include "promo/Settings.h"
#include "promo/TrackedLink.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace tav::promo {
namespace {

// Pins the exact text of portal links and the small lookups that supply their parts. The link
// builders take path, placement and host as arguments, so they are compared as plain strings. The
// placement functions turn a root frame or a thumbnail number into the utm_content value. The last
// test needs a live Runtime, because host() takes no argument and reads the root address from the
// runtime's services.
const std::string PORTAL = settings::PORTAL_URL;

TEST(TrackedLinkTest, JoinsTheQueryWithoutEncodingAnything) {
    // The colon in the host and the bar in the placement come out as they went in, not as percent
    // codes.
    EXPECT_EQ(trackedLink("http://p.invalid", "/play/x", "tavirelle", "h.org:81", "simple|thumb1"),
              "http://p.invalid/play/x?utm_campaign=tavirelle&utm_source=h.org:81"
              "&utm_medium=game_referral&utm_content=simple|thumb1");
    EXPECT_EQ(portalLink(RIGHT_AFTER_HOST, "preloader_logo", ""),
              PORTAL +
                  "?utm_campaign=tavirelle&utm_source=&utm_medium=game_referral&utm_content=preloader_logo")
        << "an empty host and no path leave their places empty";
}

TEST(TrackedLinkTest, PreparedSettingsCarryNoHost) {
    // utm_source is followed directly by the next ampersand: the prepared settings are compared
    // with a query whose host is empty.
    const std::string query = "?utm_campaign=tavirelle&utm_source=&utm_medium=game_referral&utm_content=";
    EXPECT_EQ(Settings::GAME_NAME, "tavirelle");
    EXPECT_EQ(Settings::LOGO_URL, PORTAL + "/" + query + "logo");
    EXPECT_EQ(Settings::PLAY_OTHER_GAMES_URL, PORTAL + "/" + query + "more_games_button");
    const std::string* thumbs[] = {&Settings::THUMB_1, &Settings::THUMB_2, &Settings::THUMB_3,
                                   &Settings::THUMB_4};
    // Thumbnails count from 1 and both arrays from 0, so n = 1 pairs THUMB_1 with
    // PROMOTED_GAMES[0] and the placement "thumb1".
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(*thumbs[n - 1],
                  PORTAL + "/play/" + settings::PROMOTED_GAMES[n - 1] + query + "thumb" + std::to_string(n));
    EXPECT_EQ(Settings::LOGO_PARTENER_URL, settings::PARTNER_PORTAL);
    EXPECT_NE(Settings::LOGO_PARTENER_URL, settings::PARTNER_SITE) << "another site than the partner logo's";
}

TEST(PlacementsTest, MoreGamesNamesEachScreenAndThumbnailsJoinZoneAndItem) {
    // The index is the root frame. Frames 2 to 8 have a name, while 0, 1 and 9 give the empty
    // string.
    const char* byFrame[] = {"",       "",        "titlescreen", "storyline",       "level_select",
                             "makeup", "dressup", "photo",       "buttonEndscreen", ""};
    for (int frame = 0; frame <= 9; ++frame)
        EXPECT_EQ(moreGamesPlacement(frame), byFrame[frame]) << "frame " << frame;
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(thumbPlacement(n), "simple|thumb" + std::to_string(n));
}

TEST(HostTest, IsThePieceBetweenTheSchemeAndTheFirstSlash) {
    const struct {
        const char* address;
        std::optional<std::string> host;
    } cases[] = {
        {"http://games.example.org/tavirelle/clips/", "games.example.org"},
        {"https://cdn.example.org:8443", "cdn.example.org:8443"},
        {"file:///opt/tav%20assets/clips/", ""},
        {"http://a.example://b.example/x", "a.example"},
        {"/opt/tavirelle/clips/", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hostOf(c.address), c.host) << c.address;
}

TEST(HostTest, AnAddressWithoutSchemeGivesTheEmptyHostAndOneLogLine) {
    VirtualClock clock(30);
    Runtime runtime(clock);
    test::LogCapture log;

    runtime.services().rootAddress = "file:///opt/tavirelle/clips/";
    EXPECT_EQ(host(), "");
    EXPECT_TRUE(log.lines().empty()) << "a desktop run's file address has a scheme and no host: no error";

    runtime.services().rootAddress = "http://games.example.org/tavirelle/";
    EXPECT_EQ(host(), "games.example.org");

    // The log is not cleared between the three addresses, so finding exactly one line below also
    // shows that the two before it logged nothing.
    runtime.services().rootAddress = "clips/";
    EXPECT_EQ(host(), "");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0],
              "Error at tav::promo::host(): the root address \"clips/\" has no \"://\", so the "
              "links name no host");
}

} // namespace
} // namespace tav::promo
