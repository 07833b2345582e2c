// The house ads' pictures against golden images: the smart banner, the interstitial with its waiting close
// button, and a video halfway through.
#include "platform/ads/house/HouseAdArt.h"
#include "platform/display/Stage.h"
#include "platform/render/StageRenderer.h"
#include "support/GoldenImage.h"

#include <gtest/gtest.h>

namespace tav::house {
namespace {

BitmapData pictureOf(std::shared_ptr<Clip> art, double width, double height) {
    Stage stage(width, height, 30);
    stage.addChild(std::move(art));
    return drawStage(stage, width, height, static_cast<int>(width), static_cast<int>(height));
}

TEST(HouseAdArtTest, TheAdsLookAsCommitted) {
    const auto& games = houseGames();
    EXPECT_TRUE(test::matchesGolden(pictureOf(drawBanner(games[0], 800, 80), 800, 80), "house-banner"));
    EXPECT_TRUE(
        test::matchesGolden(pictureOf(drawInterstitial(games[1], 800, 600), 800, 600), "house-interstitial"));
    auto video = drawVideo(games[2], 800, 600);
    showVideoAt(*video, 600, 2.5, 0.5);
    EXPECT_TRUE(test::matchesGolden(pictureOf(video, 800, 600), "house-video"));
}

} // namespace
} // namespace tav::house
