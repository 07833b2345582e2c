// Pictures of the first three screens as a player sees them, compared with their golden images.
#include "shell/GameRoot.h"
#include "support/GameSession.h"
#include "support/GoldenImage.h"

#include <gtest/gtest.h>

namespace tav::game {
namespace {

using test::GameSession;

constexpr test::GoldenTolerance SCREEN_TOLERANCE{3, 40};

TEST(ShellPicturesTest, TitleStoryAndLevelSelect) {
    GameSession s;
    ASSERT_TRUE(s.runUntil([&] { return s.logged("playFun"); }, 60));
    EXPECT_TRUE(test::matchesGolden(s.picture(), "screen-title", SCREEN_TOLERANCE));

    s.play("tap ani/start_btn");
    ASSERT_TRUE(s.runUntil([&] { return s.frameOf("ani1") == 160; }, 300));
    EXPECT_TRUE(test::matchesGolden(s.picture(), "screen-story", SCREEN_TOLERANCE));

    ASSERT_TRUE(s.runUntil([&] { return s.frameOf("ani1") == 320; }, 300));
    s.play("tap ani1/play1");
    ASSERT_TRUE(s.runUntil([&] { return s.frameOf("lpanel/lbtn1") == 2; }, 60));
    EXPECT_TRUE(test::matchesGolden(s.picture(), "screen-levelselect", SCREEN_TOLERANCE));
}

} // namespace
} // namespace tav::game
