// The ad start sequence and the rotation on the real game, with the script networks: the fallback
// settings of an offline run, the alternation of interstitials and videos, unsupported networks, and
// failures inside a turn.
#include "BuildSettings.h"
#include "ads/AdSettings.h"
#include "ads/ScriptAds.h"
#include "platform/ads/AdEvents.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tav::game {
namespace {

using test::GameSession;
using test::ScriptAds;
using test::timeWhen;

const std::string LOAD = std::string("loadInterstitial ") + settings::ADMOB_INTERSTITIAL_ID;
const std::string ASK_VIDEO = std::string("isVideoAvailable ") + settings::ADCOLONY_VIDEO_ZONE;
const std::string SHOW_VIDEO = std::string("showVideoAd ") + settings::ADCOLONY_VIDEO_ZONE;

// Steps the real game from one rotation turn to the next and tells from the networks' call counts
// what the turn did.
class AdRotationTest : public ::testing::Test {
  protected:
    // What the next rotation turn did: "admob" (an interstitial loaded), "adcol" (a video shown) or "none".
    std::string nextTurn() {
        // Every turn logs this line, even one in which nothing is loaded or shown, so its count
        // marks turns independently of their outcome.
        const int turnsSoFar = s.count("glob_int_id=" + std::string(settings::ADMOB_INTERSTITIAL_ID));
        const int loads = ads.admob->count("loadInterstitial");
        const int videos = ads.adColony->count("showVideoAd");
        // A negative time means that the awaited line never came, which is kept apart from a turn
        // that did nothing.
        if (timeWhen(s, [&] {
                return s.count("glob_int_id=" + std::string(settings::ADMOB_INTERSTITIAL_ID)) > turnsSoFar;
            }) < 0)
            return "no turn";
        // Attempts count, not successes: a load that throws is still recorded and reported as
        // "admob".
        if (ads.admob->count("loadInterstitial") > loads) return "admob";
        if (ads.adColony->count("showVideoAd") > videos) return "adcol";
        return "none";
    }
    std::vector<std::string> nextTurns(int n) {
        std::vector<std::string> out;
        for (int k = 0; k < n; ++k)
            out.push_back(nextTurn());
        return out;
    }

    // The networks must be declared before the session, which is built from their installer and is
    // destroyed before them.
    ScriptAds ads;
    // 100 frames a second: the offline settings request fails on the first frame (10 ms), which starts ads.
    GameSession s{100, ads.installer()};
};

// Follows an offline run from the failed settings request through the banner to the first
// interstitial and the first video, with exact times.
TEST_F(AdRotationTest, OfflineTheFallbacksStartTheBannerAndTheFirstTurnComesSixSecondsLater) {
    EXPECT_TRUE(s.logged("AdColony Supported = true"));
    EXPECT_TRUE(s.logged("phpcall"));
    EXPECT_EQ(ads.admob->count("init"), 0) << "nothing before the settings have come";
    s.play("wait 1");
    EXPECT_TRUE(s.logged("onERR(): GET " + defaultAdSettingsAddress() + " failed: no network in this run"));
    EXPECT_TRUE(s.logged("[AdMobExample] initializing AdMob..."));
    EXPECT_TRUE(s.logged("[AdMobExample] AdMob vscript-1 Initialized!"));
    EXPECT_TRUE(s.logged("[AdMobExample] ->display smart banner."));
    EXPECT_TRUE(s.logged("[AdMobExample] Requested show smart banner."));
    EXPECT_EQ(ads.admob->count(std::string("init ") + settings::ADMOB_BANNER_ID), 1);
    EXPECT_EQ(ads.admob->count("showAd SMART_BANNER LEFT TOP"), 1);
    // The rotation's clock starts here, once the failed request has brought in the fallback
    // settings, and not at the start of the game.
    const std::int64_t start = s.now();

    EXPECT_EQ(timeWhen(s, [&] { return ads.admob->count("loadInterstitial") > 0; }), start + 6000);
    EXPECT_EQ(ads.admob->count(LOAD), 1);
    // The flag names the network whose turn comes next, so it has already changed when the load is
    // seen.
    EXPECT_EQ(s.root().interflg, "adcol");

    EXPECT_EQ(timeWhen(s, [&] { return ads.adColony->count("showVideoAd") > 0; }), start + 12000);
    EXPECT_EQ(ads.adColony->count(ASK_VIDEO), 1);
    EXPECT_EQ(ads.adColony->count(SHOW_VIDEO), 1);
    EXPECT_TRUE(s.logged("AdColony ad show"));
    EXPECT_EQ(s.root().interflg, "admob");
    s.play("wait 1");
    EXPECT_TRUE(s.logged("Ad Start"));
    EXPECT_TRUE(s.logged("AdFinished: Ad Play Success"));
    EXPECT_EQ(s.root().currentLabel(), "startpage") << "no ad moves the game";
}

TEST_F(AdRotationTest, WithAVideoEveryTurnTheTurnsAlternateStrictly) {
    EXPECT_EQ(nextTurns(6), (std::vector<std::string>{"admob", "adcol", "admob", "adcol", "admob", "adcol"}));
}

// Without a video the turn falls back to an interstitial, but the flag stays on the video network.
TEST_F(AdRotationTest, WithNoVideoEverEveryTurnLoadsAnInterstitial) {
    ads.adColony->videoAvailable = false;
    EXPECT_EQ(nextTurns(4), (std::vector<std::string>{"admob", "admob", "admob", "admob"}));
    EXPECT_EQ(s.root().interflg, "adcol") << "the next turn tries the video again";
    // The first turn belongs to the interstitials and asks nothing; turns two, three and four each
    // ask once, which makes three.
    EXPECT_EQ(ads.adColony->count("isVideoAvailable"), 3);
}

TEST_F(AdRotationTest, AVideoThatComesBackIsShownOnTheNextTurn) {
    // One answer is used per question. Turn one asks nothing, turn two hears false and loads an
    // interstitial, turn three hears true and shows a video, turn four is an interstitial again
    // and turn five takes the last true.
    ads.adColony->availability = {false, true, true};
    EXPECT_EQ(nextTurns(5), (std::vector<std::string>{"admob", "admob", "adcol", "admob", "adcol"}));
}

// The flag changes only after a turn succeeds, so a failed turn is tried again with the same
// network six seconds later.
TEST_F(AdRotationTest, AFailureInsideATurnIsSwallowedAndTheNextTurnRuns) {
    ads.admob->loadThrows = true;
    EXPECT_EQ(nextTurn(), "admob") << "the load was tried";
    EXPECT_EQ(s.root().interflg, "admob") << "the failed load did not hand the turn on";
    ads.admob->loadThrows = false;
    EXPECT_EQ(nextTurn(), "admob");
    EXPECT_EQ(s.root().interflg, "adcol");
    // Here the question itself fails, which differs from the answer "no video": there is no
    // fallback to an interstitial and the turn is lost.
    ads.adColony->availabilityThrows = true;
    EXPECT_EQ(nextTurn(), "none");
    EXPECT_EQ(s.root().interflg, "adcol");
    ads.adColony->availabilityThrows = false;
    EXPECT_EQ(nextTurn(), "adcol");
    EXPECT_EQ(s.root().interflg, "admob");
}

// Sends events straight from the networks and checks that the log changes while the screen and the
// sound state stay as they were.
TEST_F(AdRotationTest, TheNetworksEventsAreOnlyLogged) {
    s.play("wait 1");
    struct Case {
        AdMobEvent event;
        std::string line;
    };
    const Case cases[] = {
        {AdMobEvent::failed("no fill"), "[AdMobExample] ERROR receiving ad, reason: 'no fill'"},
        {AdMobEvent::received(true, 800, 600), "[AdMobExample] Received ad:true:800x600"},
        {AdMobEvent::received(false, 320, 50), "[AdMobExample] Received ad:false:320x50"},
        {AdMobEvent(AdMobEvent::SCREEN_PRESENTED), "[AdMobExample] Screen Presented."},
        {AdMobEvent(AdMobEvent::SCREEN_DISMISSED), "[AdMobExample] Screen Dismissed."},
        {AdMobEvent(AdMobEvent::LEAVE_APPLICATION), "[AdMobExample] Leave Application."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The start-up may already have logged the same line, so the check is for one more and not
        // for mere presence.
        const int before = s.count(c.line);
        ads.admob->send(c.event);
        EXPECT_EQ(s.count(c.line), before + 1);
    }
    ads.adColony->send(AdColonyEvent::finished(false));
    EXPECT_TRUE(s.logged("AdFinished: Ad Play Fail"));
    // No log line is expected for this event here; it is sent to show that it leaves the game's
    // state alone.
    ads.adColony->send(AdColonyEvent::availability(false, "vz"));
    EXPECT_EQ(s.root().currentLabel(), "startpage");
    EXPECT_FALSE(s.root().pauseSound);
}

TEST(AdRotationUnsupportedTest,
     WithoutTheBannerNetworkThereIsNoBannerAndNoRotationThoughVideosWereConfigured) {
    ScriptAds ads;
    ads.admob->supported = false;
    GameSession s(100, ads.installer());
    // Twenty seconds would hold three turns at the fallback interval, enough to show that the
    // rotation never began.
    s.play("waitms 20000");
    EXPECT_TRUE(s.logged("[AdMobExample] AdMob is not supported on this platform."));
    // The full call list is compared: after the support question the banner network is asked
    // nothing more.
    EXPECT_EQ(ads.admob->calls(), std::vector<std::string>{"isSupported"});
    EXPECT_EQ(ads.adColony->count("configure"), 1);
    EXPECT_EQ(ads.adColony->count("isVideoAvailable"), 0);
    EXPECT_FALSE(s.logged("glob_int_id=" + std::string(settings::ADMOB_INTERSTITIAL_ID)));
}

// The banner network alone starts the rotation, so the turns still come when videos are
// unsupported.
TEST(AdRotationUnsupportedTest, WithoutTheVideoNetworkItsTurnsFallBackOrAreSkipped) {
    ScriptAds ads;
    ads.adColony->supported = false;
    GameSession s(100, ads.installer());
    EXPECT_TRUE(s.logged("AdColony not supported."));
    EXPECT_EQ(ads.adColony->count("configure"), 0);
    // Ads start at 10 ms, so the turns fall at 6010, 12010 and 18010 ms. The first loads an
    // interstitial; the other two belong to the videos and fail, leaving the count at one.
    s.play("waitms 18100");
    EXPECT_EQ(ads.admob->count("loadInterstitial"), 1) << "the video turns fail and are skipped";
    EXPECT_EQ(ads.adColony->count("showVideoAd"), 0);
}

// Runs both platforms to show that only one of the configured zones differs, while the zone used
// for showing stays the same.
TEST(VideoSetUpTest, TheIdentifierSetFollowsThePlatformWhileTheRotationAsksForTheAndroidZone) {
    for (bool ios : {false, true}) {
        SCOPED_TRACE(ios ? "iOS" : "Android");
        ScriptAds ads;
        ads.adColony->ios = ios;
        GameSession s(100, ads.installer());
        const std::string v4vc =
            ios ? settings::ADCOLONY_IOS_V4VC_ZONE : settings::ADCOLONY_ANDROID_V4VC_ZONE;
        // The whole argument string is matched, so the order of the identifiers counts as well as
        // their values.
        EXPECT_EQ(ads.adColony->count(std::string("configure 1.0 ") + settings::ADCOLONY_APP_ID + " " +
                                      settings::ADCOLONY_VIDEO_ZONE + " " + v4vc),
                  1);
        EXPECT_EQ(s.root().cur_v4vc_zone, v4vc);
        // The first video belongs to the second turn, at 10 + 12000 ms, so this stops right on it.
        s.play("waitms 12010");
        EXPECT_EQ(ads.adColony->count(SHOW_VIDEO), 1);
    }
}

TEST(AdStartUpTest, VideosAreSetUpBeforeTheSettingsAreRequested) {
    ScriptAds ads;
    GameSession s(100, ads.installer());
    const auto& lines = s.lines();
    // Gives a line's position in the log; a line that is absent gets the log's length, so the
    // first of the two must really be there.
    auto at = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) - lines.begin();
    };
    EXPECT_LT(at("AdColony Supported = true"), at("phpcall"));
}

} // namespace
} // namespace tav::game
