// The real game with the house network: the banner and the interstitial come and go beside the game,
// the interstitial takes the pointer while it covers the stage, and the game keeps running below it.
#include "platform/ads/InstallAdNetworks.h"
#include "platform/net/LinkOpener.h"
#include "support/GameSession.h"

#include <gtest/gtest.h>

namespace tav::game {
namespace {

using house::HouseAdNetwork;
using test::GameSession;

class HouseAdsInGameTest : public ::testing::Test {
  protected:
    HouseAdNetwork* network = nullptr; // the runtime's services own it
    GameSession s{100, [this](Runtime& runtime) {
                      house::HouseAdOptions options;
                      options.portalUrl = "http://portal.test/";
                      network = installAdNetworks(runtime, AdNetworkKind::House, options).get();
                  }};

    RecordingLinkOpener& links() { return dynamic_cast<RecordingLinkOpener&>(*s.runtime().services().links); }
    void pressCover(Point p) {
        for (auto kind :
             {InputEvent::Kind::PointerMove, InputEvent::Kind::PointerDown, InputEvent::Kind::PointerUp})
            s.runtime().queueInput(InputEvent{kind, p, 0});
        s.runtime().deliverInput();
    }
};

TEST_F(HouseAdsInGameTest, AnInterstitialCoversTheStageTakesThePointerAndLeavesTheGameRunning) {
    s.play("waitms 600");
    EXPECT_TRUE(network->bannerShown());
    EXPECT_TRUE(s.logged("[AdMobExample] Received ad:false:800x80"));

    s.play("waitms 6000");
    ASSERT_EQ(network->cover(), HouseAdNetwork::Cover::Interstitial);
    EXPECT_TRUE(s.logged("[AdMobExample] Received ad:true:800x600"));
    EXPECT_TRUE(s.logged("[AdMobExample] Screen Presented."));
    const int slideshowStep = s.root().dollChangeCount;
    s.play("tap mute_btn\nwaitms 2000");
    EXPECT_FALSE(s.root().pauseSound) << "the press went to the ad, not to the game";
    EXPECT_NE(s.root().dollChangeCount, slideshowStep) << "the title's slideshow goes on under the ad";
    EXPECT_EQ(s.plays("bgSnd").size(), 1u);

    pressCover({800 - 48, 48}); // the close button, live by now
    EXPECT_EQ(network->cover(), HouseAdNetwork::Cover::None);
    EXPECT_TRUE(s.logged("[AdMobExample] Screen Dismissed."));
    s.play("tap mute_btn");
    EXPECT_TRUE(s.root().pauseSound);
}

TEST_F(HouseAdsInGameTest, APressOnTheAdOpensThePortalAndTheCapHoldsTheNextTurns) {
    s.play("waitms 6600");
    ASSERT_EQ(network->cover(), HouseAdNetwork::Cover::Interstitial);
    pressCover({400, 420});
    EXPECT_TRUE(s.logged("[AdMobExample] Leave Application."));
    ASSERT_EQ(links().opened().size(), 1u);
    EXPECT_TRUE(links().opened()[0].starts_with("http://portal.test/?game="));
    EXPECT_EQ(network->cover(), HouseAdNetwork::Cover::None);

    // The next turns fall inside the cap: no video, and the interstitial fails to fill.
    s.play("waitms 12000");
    EXPECT_EQ(network->cover(), HouseAdNetwork::Cover::None);
    EXPECT_FALSE(s.logged("AdColony ad show"));
    EXPECT_TRUE(s.logged(
        "[AdMobExample] ERROR receiving ad, reason: 'no fill: at most one full-screen ad every 60 s'"));
    EXPECT_EQ(s.root().currentLabel(), "startpage");
}

} // namespace
} // namespace tav::game
