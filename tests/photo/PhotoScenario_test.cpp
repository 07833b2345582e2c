// The camera screen and the show page on the real game and its art.
#include "photo/FlashLight.h"
#include "photo/ShowPage.h"
#include "platform/io/Jpeg.h"
#include "platform/io/Picture.h"
#include "platform/io/SaveDialog.h"
#include "support/GameSession.h"

#include <gtest/gtest.h>

namespace tav::game {
namespace {

using test::GameSession;

class PhotoScenarioTest : public ::testing::Test {
  protected:
    GameSession s;

    /// From the wardrobe of doll `doll` to the camera screen, live.
    void enterCamera(int doll) {
        s.root().innerLevel = doll;
        s.root().gotoAndStop("gamepage2");
        s.root().Levelupfun();
        ASSERT_EQ(s.root().currentLabel(), "gamepage3");
        const int wired = s.count("tweedsfun");
        ASSERT_TRUE(s.runUntil([&] { return s.count("tweedsfun") > wired; }, 30));
    }
};

TEST_F(PhotoScenarioTest, TheFifthDollsPhotoLeadsToTheShowPage) {
    enterCamera(5);
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(s.find("tick" + std::to_string(n))->visible(), n < 5) << "tick " << n;
    EXPECT_FALSE(s.find("next2")->visible()) << "the layout places the next button hidden";
    s.play("tap camdrg");
    EXPECT_EQ(s.root().innerLevel, 6);
    EXPECT_TRUE(s.find("tick5")->visible());
    EXPECT_EQ(s.plays("pclick").size(), 1u);
    ASSERT_TRUE(s.runUntil([&] { return s.frameOf("cflash") == FlashLight::LAST_FRAME; }, 30));
    s.play("expect-visible next2\ntap next2");
    EXPECT_EQ(s.root().level, 1);
    EXPECT_EQ(s.root().currentLabel(), "showpage");
}

} // namespace
} // namespace tav::game
