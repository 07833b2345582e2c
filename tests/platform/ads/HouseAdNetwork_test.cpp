// The house network on a virtual clock: where its banner goes, its fill cap, the interstitial's close
// button, the video that ends by itself, and presses on ads opening the portal.
#include "platform/Runtime.h"
#include "platform/ads/AdError.h"
#include "platform/ads/house/HouseAdArt.h"
#include "platform/ads/house/HouseExtensions.h"
#include "platform/net/LinkOpener.h"
#include "platform/time/Clock.h"

#include <gtest/gtest.h>

namespace tav::house {
namespace {

// Plays banners, interstitials and videos through two ad front ends that share one network, and
// checks the events, the stages and the opened links. A request is made first, then `runMs` ticks
// the runtime until the answer arrives, and `takeEvents` hands over what came since the last call.
// `press` acts on the banner or cover stage as a finger would. Both front ends append to the same
// `events` list, so order across them is visible, and the full-screen cap applies to both
// together.
const std::string UNIT = "ca-app-pub-1234567890123456/1234567890";

class HouseAdNetworkTest : public ::testing::Test {
  protected:
    HouseAdNetworkTest() {
        // The recorder is put in place before the network exists, so presses on ads are noted in
        // `links` for the tests to read.
        runtime.services().links = links;
        HouseAdOptions options;
        options.portalUrl = "http://portal.test/";
        network = HouseAdNetwork::create(runtime, options);
        admob = HouseAdMob::create(network);
        adColony = HouseAdColony::create(network);
        for (const char* type :
             {AdMobEvent::FAILED_TO_RECEIVE_AD, AdMobEvent::RECEIVED_AD, AdMobEvent::SCREEN_PRESENTED,
              AdMobEvent::SCREEN_DISMISSED, AdMobEvent::LEAVE_APPLICATION})
            admob->addEventListener(type, Listener::make([this](AdMobEvent& e) {
                                        // A failure is stored with its reason, so a test can
                                        // compare the exact text; the other events are stored by
                                        // type alone.
                                        events.push_back(e.type() == AdMobEvent::FAILED_TO_RECEIVE_AD
                                                             ? "FAILED " + e.errorReason
                                                             : e.type());
                                    }));
        for (const char* type : {AdColonyEvent::AD_STARTED, AdColonyEvent::AD_FINISHED})
            adColony->addEventListener(
                type, Listener::make([this](AdColonyEvent& e) { events.push_back(e.type()); }));
        admob->init(UNIT);
        adColony->configure("1.0", "app", "vz1", "vz2");
    }

    // Runs whole frames until at least `ms` has passed. At 100 frames per second a frame is 10 ms,
    // so multiples of 10 are met exactly.
    void runMs(std::int64_t ms) {
        const std::int64_t end = clock.nowMs() + ms;
        while (clock.nowMs() < end) {
            clock.advanceFrame();
            runtime.tick();
        }
    }
    // A press and release on the stage at the point.
    static void press(Stage& stage, Point p) {
        // The press and release carry no position, so the pointer has to be moved to the point
        // first.
        stage.pointerMove(p);
        stage.pointerDown();
        stage.pointerUp();
    }
    // Returns the events and leaves the list empty, so each check sees only what is new.
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    // Declared before `runtime`, which is built on it and must be destroyed first.
    VirtualClock clock{100};
    Runtime runtime{clock};
    std::shared_ptr<RecordingLinkOpener> links = makeRecordingLinkOpener();
    std::shared_ptr<HouseAdNetwork> network;
    std::shared_ptr<HouseAdMob> admob;
    std::shared_ptr<HouseAdColony> adColony;
    std::vector<std::string> events;
};

TEST_F(HouseAdNetworkTest, TheSmartBannerFillsTheStripAndAStandardOneKeepsItsAlignment) {
    admob->showAd(BannerType::SmartBanner, HorizontalAlignment::Left, VerticalAlignment::Top);
    EXPECT_FALSE(network->bannerShown());
    EXPECT_TRUE(takeEvents().empty()) << "nothing is sent from inside the call";
    runMs(500);
    EXPECT_EQ(takeEvents(), std::vector<std::string>{AdMobEvent::RECEIVED_AD});
    ASSERT_TRUE(network->bannerShown());
    EXPECT_EQ(network->bannerEdge(), VerticalAlignment::Top);
    Stage& strip = network->bannerStage();
    EXPECT_EQ(strip.stageWidth(), 800);
    EXPECT_EQ(strip.stageHeight(), HouseAdNetwork::BANNER_HEIGHT);
    const Rect smart = strip.getChildAt(0)->getBounds(&strip);
    EXPECT_NEAR(smart.x, 0, 0.5);
    EXPECT_NEAR(smart.width, 800, 0.5);
    EXPECT_NEAR(smart.height, 80, 0.5);

    // The second banner takes the place of the first on the same strip, so child 0 is now the new
    // one and `strip` stays valid.
    admob->showAd(BannerType::Banner, HorizontalAlignment::Right, VerticalAlignment::Bottom);
    runMs(500);
    const Rect standard = strip.getChildAt(0)->getBounds(&strip);
    // Right alignment is checked by the edge: the ad ends at 800 and is narrower than the strip.
    EXPECT_NEAR(standard.right(), 800, 0.5);
    EXPECT_LT(standard.width, 800);
    EXPECT_EQ(network->bannerEdge(), VerticalAlignment::Bottom);

    admob->setVisibility(false);
    EXPECT_FALSE(network->bannerShown());
    admob->destroyAd();
    // Hiding keeps the banner, but destroying it leaves nothing to show, and asking for that is an
    // error.
    EXPECT_THROW(admob->setVisibility(true), AdError);
}

TEST_F(HouseAdNetworkTest, AnInvalidAdUnitGetsNoAd) {
    // Replaces the unit id set by the fixture; the banner request below carries no id of its own
    // and uses this one.
    admob->init("not-a-unit");
    admob->showAd(BannerType::SmartBanner, HorizontalAlignment::Left, VerticalAlignment::Top);
    admob->loadInterstitial("", WhenLoaded::Show);
    runMs(500);
    // A bad id is reported by an event on a later tick, not by an exception from the call. The
    // failures arrive in the order of the requests, each quoting its id.
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"FAILED invalid ad unit id \"not-a-unit\"",
                                                      "FAILED invalid ad unit id \"\""}));
    EXPECT_FALSE(network->bannerShown());
    EXPECT_EQ(network->cover(), HouseAdNetwork::Cover::None);
}

TEST_F(HouseAdNetworkTest, TheInterstitialsCloseButtonGoesLiveAfterTwoSeconds) {
    admob->loadInterstitial(UNIT, WhenLoaded::Show);
    // The first request is still loading, and a second one is refused by a throw at once and not
    // by a failure event.
    EXPECT_THROW(admob->loadInterstitial(UNIT, WhenLoaded::Show), AdError) << "one at a time";
    runMs(500);
    EXPECT_EQ(takeEvents(),
              (std::vector<std::string>{AdMobEvent::RECEIVED_AD, AdMobEvent::SCREEN_PRESENTED}));
    ASSERT_EQ(network->cover(), HouseAdNetwork::Cover::Interstitial);
    Stage& cover = network->coverStage();
    auto* close = dynamic_cast<Container*>(cover.getChildAt(0))->getChildByName(CLOSE_BUTTON);
    ASSERT_NE(close, nullptr);
    const Rect box = close->getBounds(&cover);
    EXPECT_GE(box.width, 64);
    EXPECT_GE(box.height, 64);
    const Point centre{box.x + box.width / 2, box.y + box.height / 2};

    // This press also must not count against the button: the same point closes the ad once the
    // button is live.
    press(cover, centre);
    EXPECT_EQ(network->cover(), HouseAdNetwork::Cover::Interstitial) << "not live yet";
    EXPECT_TRUE(links->opened().empty()) << "a press on the waiting close button is no press on the ad";
    // Now 2000 ms after the request. The ad appeared some frames after the request, so its own two
    // seconds are not over yet; at 2500 ms they are.
    runMs(1500);
    EXPECT_FALSE(network->closeLive()) << "2 s after it was shown, not after it was asked for";
    runMs(500);
    EXPECT_TRUE(network->closeLive());
    press(cover, centre);
    EXPECT_EQ(network->cover(), HouseAdNetwork::Cover::None);
    EXPECT_EQ(takeEvents(), std::vector<std::string>{AdMobEvent::SCREEN_DISMISSED});
}

TEST_F(HouseAdNetworkTest, AtMostOneFullScreenAdFillsPerCap) {
    admob->loadInterstitial(UNIT, WhenLoaded::Show);
    // Covers both the loading and the two seconds before the close button works.
    runMs(2500);
    press(network->coverStage(), {800 - 48, 48}); // the close button
    ASSERT_EQ(network->cover(), HouseAdNetwork::Cover::None);
    takeEvents();

    // The interstitial used up the cap for videos too. `showVideoAd` then throws, while
    // `loadInterstitial` accepts the request and reports the failure by event.
    EXPECT_FALSE(adColony->isVideoAvailable("vz1"));
    EXPECT_THROW(adColony->showVideoAd("vz1"), AdError);
    admob->loadInterstitial(UNIT, WhenLoaded::Show);
    runMs(500);
    EXPECT_EQ(takeEvents(),
              std::vector<std::string>{"FAILED no fill: at most one full-screen ad every 60 s"});
    EXPECT_EQ(network->cover(), HouseAdNetwork::Cover::None);

    // 2500 + 500 + 57000 ms brings the clock to 60 s after the first request, slightly less than
    // 60 s after that ad was shown. The next 500 ms pass the limit.
    runMs(60000 - 3000);
    EXPECT_FALSE(adColony->isVideoAvailable("vz1")) << "the cap counts from when the last ad was shown";
    runMs(500);
    EXPECT_TRUE(adColony->isVideoAvailable("vz1"));
    // An id that was not given to `configure` stays unavailable even when the cap allows an ad.
    EXPECT_FALSE(adColony->isVideoAvailable("vz-other"));
    admob->loadInterstitial(UNIT, WhenLoaded::Wait);
    runMs(500);
    // No SCREEN_PRESENTED here: with `Wait` the ad is received but stays off screen until
    // `showPendingInterstitial`, which puts it up within the call.
    EXPECT_EQ(takeEvents(), std::vector<std::string>{AdMobEvent::RECEIVED_AD});
    EXPECT_TRUE(admob->isInterstitialReady());
    EXPECT_EQ(network->cover(), HouseAdNetwork::Cover::None) << "a preloaded one waits";
    admob->showPendingInterstitial();
    EXPECT_EQ(network->cover(), HouseAdNetwork::Cover::Interstitial);
}

TEST_F(HouseAdNetworkTest, AVideoPlaysFiveSecondsWithItsProgressAndEndsByItself) {
    ASSERT_TRUE(adColony->isVideoAvailable("vz1"));
    // Unlike an interstitial, the video covers the screen before the call returns, so its five
    // seconds are counted from here.
    adColony->showVideoAd("vz1");
    ASSERT_EQ(network->cover(), HouseAdNetwork::Cover::Video);
    auto* video = dynamic_cast<Container*>(network->coverStage().getChildAt(0));
    auto* progress = video->getChildByName(PROGRESS);
    runMs(2500);
    EXPECT_EQ(takeEvents(), std::vector<std::string>{AdColonyEvent::AD_STARTED});
    // The bar's horizontal scale is the share played: 2500 of 5000 ms gives 0.5.
    EXPECT_NEAR(progress->scaleX(), 0.5, 0.01);
    press(network->coverStage(), {400, 300});
    EXPECT_EQ(links->opened().size(), 1u);
    EXPECT_EQ(network->cover(), HouseAdNetwork::Cover::Video) << "a press does not end the video";
    // Reaches 4990 ms, one frame short of the end; the 20 ms after it go to 5010 and past it.
    runMs(2490);
    EXPECT_EQ(network->cover(), HouseAdNetwork::Cover::Video);
    runMs(20);
    EXPECT_EQ(network->cover(), HouseAdNetwork::Cover::None);
    // The press on the video opened a link but sent no event of its own, so the finish stands
    // alone.
    EXPECT_EQ(takeEvents(), std::vector<std::string>{AdColonyEvent::AD_FINISHED});
}

TEST_F(HouseAdNetworkTest, APressOnAnAdLeavesTheAppForThePortal) {
    admob->showAd(BannerType::SmartBanner, HorizontalAlignment::Left, VerticalAlignment::Top);
    runMs(500);
    takeEvents();
    press(network->bannerStage(), {300, 40});
    // The banner stays after the press, so leaving is the one event.
    EXPECT_EQ(takeEvents(), std::vector<std::string>{AdMobEvent::LEAVE_APPLICATION});
    ASSERT_EQ(links->opened().size(), 1u);
    EXPECT_EQ(links->opened()[0], "http://portal.test/?game=" + houseGames()[0].slug + "&placement=banner");

    admob->loadInterstitial(UNIT, WhenLoaded::Show);
    runMs(500);
    takeEvents();
    press(network->coverStage(), {400, 420});
    // A press on the interstitial also closes it, with leaving reported before the dismissal.
    EXPECT_EQ(takeEvents(),
              (std::vector<std::string>{AdMobEvent::LEAVE_APPLICATION, AdMobEvent::SCREEN_DISMISSED}));
    ASSERT_EQ(links->opened().size(), 2u);
    // Only the end of the address is compared, so the test does not depend on which game the
    // interstitial advertises.
    EXPECT_TRUE(links->opened()[1].ends_with("&placement=interstitial"));
}

} // namespace
} // namespace tav::house
