// The camera screen on a small library: the ticks, the viewfinder, the photo, the flash and the next
// button.
#include "photo/FlashLight.h"
#include "photo/SmallPhotoGame.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tav::game {
namespace {

using test::SmallPhotoGame;

// Each test starts with a SmallPhotoGame of its own, so ticks, flash and sound counts begin anew.
// Input is handled inside move() and press(), while the flash advances just when frames() ticks
// the clock, which lets a test check the state between the two.
class CameraScreenTest : public ::testing::Test {
  protected:
    SmallPhotoGame g;

    // The numbers come out in ascending order, so a test can compare the whole list. A tick that
    // is absent makes at() throw instead of counting as hidden.
    std::vector<int> visibleTicks() {
        std::vector<int> out;
        for (int n = 1; n <= 5; ++n)
            if (g.at("tick" + std::to_string(n)).visible()) out.push_back(n);
        return out;
    }
    // The viewfinder's square is drawn around its own origin, so x and y already give its centre.
    Point viewfinderAt() { return {g.at("camdrg").x(), g.at("camdrg").y()}; }
    // The clip is looked up on each call, so this throws once a test has removed the flash from
    // the root.
    Clip& flash() { return g.clip("cflash"); }
    /// Plays the flash on to its last frame.
    void finishFlash() {
        // The count starts from the current frame, so this works from any point of a playing
        // flash. A failed assertion leaves just this helper, and the calling test runs on.
        g.frames(FlashLight::LAST_FRAME - flash().currentFrame());
        ASSERT_EQ(flash().currentFrame(), FlashLight::LAST_FRAME);
    }
    Point next() { return SmallPhotoGame::CAMERA_PARTS.at("next2").centre(); }
};

TEST_F(CameraScreenTest, EntryShowsTheTicksOfTheDollsAlreadyPhotographed) {
    for (int doll = 1; doll <= 5; ++doll) {
        SCOPED_TRACE("doll " + std::to_string(doll));
        // The layout shows every tick: the entry hides the ones not earned yet.
        g.root().gotoAndStop("gamepage2");
        g.enterCamera(doll);
        // Doll 3 expects ticks 1 and 2, and doll 1 expects none, because a doll's own tick comes
        // with her photo.
        std::vector<int> expected;
        for (int n = 1; n < doll; ++n)
            expected.push_back(n);
        EXPECT_EQ(visibleTicks(), expected);
    }
}

TEST_F(CameraScreenTest, TheViewfinderFollowsThePointerAndThePhotoIsTakenOnce) {
    g.enterCamera(2);
    EXPECT_EQ(g.clip("cflash").currentFrame(), 1);
    EXPECT_FALSE(flash().isPlaying()) << "the flash waits on its idle frame";
    g.move({123, 456});
    EXPECT_EQ(viewfinderAt(), (Point{123, 456})) << "its centre sits on the pointer";
    EXPECT_TRUE(g.at("kht").visible());

    // press() moves the pointer first, so the viewfinder has come to (200, 250) before the button
    // goes down. No frame passes before the checks below, so they see what the press itself did.
    g.press({200, 250});
    EXPECT_EQ(g.root().innerLevel, 3);
    EXPECT_EQ(visibleTicks(), (std::vector<int>{1, 2}));
    EXPECT_FALSE(g.at("kht").visible());
    EXPECT_TRUE(flash().visible());
    EXPECT_EQ(flash().currentFrame(), FlashLight::SHUTTER_FRAME);
    EXPECT_EQ(g.plays("clk"), 1u);
    EXPECT_EQ(g.plays("pclick"), 1u) << "the shutter sounds as the flash starts";

    // A second press, during the flash and after it, changes nothing.
    g.frames(5);
    g.move({300, 300});
    EXPECT_EQ(viewfinderAt(), (Point{300, 300})) << "the viewfinder follows on while the flash plays";
    g.press({300, 300});
    finishFlash();
    // This point is outside the next button, which spans 660 to 760 across and 500 to 600 down, so
    // the press can only test for a second photo.
    g.press({300, 300});
    EXPECT_EQ(g.root().innerLevel, 3);
    EXPECT_EQ(visibleTicks(), (std::vector<int>{1, 2}));
    EXPECT_EQ(g.plays("clk"), 1u);
    EXPECT_EQ(g.plays("pclick"), 1u);
}

TEST_F(CameraScreenTest, TheNextButtonIsOfferedOnlyWhenTheFlashEnds) {
    g.enterCamera(1);
    g.press({400, 300});
    ASSERT_EQ(flash().currentFrame(), FlashLight::SHUTTER_FRAME);
    // This stops one frame short of the end, the last moment at which the button must still be
    // missing.
    g.frames(FlashLight::LAST_FRAME - FlashLight::SHUTTER_FRAME - 1);
    EXPECT_EQ(flash().currentFrame(), FlashLight::LAST_FRAME - 1);
    g.press(next());
    EXPECT_EQ(g.root().currentLabel(), "gamepage3") << "a press where the button will be does nothing";
    EXPECT_FALSE(g.at("next2").visible());
    EXPECT_TRUE(g.at("camdrg").visible());
    EXPECT_TRUE(g.at("camindication").visible());

    g.frames(1);
    EXPECT_EQ(flash().currentFrame(), FlashLight::LAST_FRAME);
    // Three more frames would carry a clip that was still playing off this frame.
    g.frames(3);
    EXPECT_EQ(flash().currentFrame(), FlashLight::LAST_FRAME) << "the flash stops on its last frame";
    EXPECT_FALSE(g.at("camdrg").visible());
    EXPECT_FALSE(g.at("camindication").visible());
    EXPECT_TRUE(g.at("next2").visible());
    // The pointer last stood on the next button's centre, (710, 550), so the move to (10, 10)
    // would show if the viewfinder still followed.
    const Point parked = viewfinderAt();
    g.move({10, 10});
    EXPECT_EQ(viewfinderAt(), parked) << "the viewfinder no longer follows the pointer";

    // Level 2 is set here so that the change to 1 can be seen.
    g.root().level = 2;
    g.press(next());
    EXPECT_EQ(g.root().level, 1) << "the level select offers the next doll's makeup";
    EXPECT_EQ(g.root().currentLabel(), "levelselect");
    EXPECT_EQ(g.plays("clk"), 2u);
}

TEST_F(CameraScreenTest, TheFifthPhotoLeadsToTheShowPage) {
    g.enterCamera(5);
    EXPECT_EQ(visibleTicks(), (std::vector<int>{1, 2, 3, 4}));
    g.press({400, 300});
    // Six is past the last doll, and with it the next button leads to the show page instead of the
    // level select.
    EXPECT_EQ(g.root().innerLevel, 6);
    EXPECT_EQ(visibleTicks(), (std::vector<int>{1, 2, 3, 4, 5}));
    finishFlash();
    g.press(next());
    EXPECT_EQ(g.root().currentLabel(), "showpage");
}

TEST_F(CameraScreenTest, MutedTheFlashIsSilentAndStillEnds) {
    g.enterCamera(3);
    g.root().pauseSound = true;
    g.press({400, 300});
    finishFlash();
    EXPECT_EQ(g.plays("pclick"), 0u);
    EXPECT_EQ(g.plays("clk"), 0u);
    EXPECT_TRUE(g.at("next2").visible());
    g.press(next());
    EXPECT_EQ(g.root().currentLabel(), "levelselect");
}

TEST_F(CameraScreenTest, WithoutItsFlashThePhotoEndsAtOnce) {
    g.enterCamera(1);
    // The flash goes before the press, and no frame runs afterwards, so the next button must
    // appear within the press itself.
    g.root().removeChild(&flash());
    g.press({400, 300});
    EXPECT_EQ(g.root().innerLevel, 2);
    EXPECT_TRUE(g.at("next2").visible());
    EXPECT_EQ(std::count(g.log().begin(), g.log().end(),
                         "cameraTakenFun: the screen has no flash cflash; the photo ends at once"),
              1);
    g.press(next());
    EXPECT_EQ(g.root().currentLabel(), "levelselect");
}

} // namespace
} // namespace tav::game
