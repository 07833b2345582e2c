// The title's outfit slideshow, the story's play button and the level select, on the real game.
#include "shell/GameRoot.h"
#include "support/GameSession.h"

#include <gtest/gtest.h>

#include <vector>

namespace tav::game {
namespace {

using test::GameSession;

// A doll's outfit as the frame numbers its parts show. The second dress and hair layers have no
// field here because lookOf checks that they match the first. The defaulted comparison covers all
// six numbers, so one wrong accessory makes two looks differ.
struct Look {
    int dress, hair, acc, acc1, acc2, acc3;
    friend bool operator==(const Look&, const Look&) = default;
};

// GoogleTest finds this by argument lookup when a comparison of looks fails; without it the
// message would show only raw bytes. It has to stay in the same namespace as Look.
std::ostream& operator<<(std::ostream& os, const Look& l) {
    return os << "dress " << l.dress << " hair " << l.hair << " acc " << l.acc << "/" << l.acc1 << "/"
              << l.acc2 << "/" << l.acc3;
}

// The layer checks use EXPECT because ASSERT needs a function that returns nothing. A mismatch is
// therefore reported and the look is still returned.
Look lookOf(GameSession& s, const std::string& doll) {
    auto f = [&](const char* part) { return s.frameOf(doll + "/" + part); };
    EXPECT_EQ(f("dress"), f("dress1")) << doll << ": both dress layers show one dress";
    EXPECT_EQ(f("hair"), f("bhair")) << doll << ": both hair layers show one hairstyle";
    return {f("dress"), f("hair"), f("acc"), f("acc1"), f("acc2"), f("acc3")};
}

TEST(TitleTest, TheDollsChangeOutfitAtFrameSevenThenEveryTwoSecondsUntilStart) {
    GameSession s;
    // Before the first step the dolls wear their parts' frame 1.
    ASSERT_TRUE(s.runUntil([&] { return s.frameOf("ani") == 6; }, 20));
    EXPECT_EQ(lookOf(s, "ani/doll1"), (Look{1, 1, 1, 1, 1, 1}));

    std::vector<std::pair<std::int64_t, Look>> changes; // when doll1 changed, and to what
    Look last = lookOf(s, "ani/doll1");
    // The condition doubles as a probe: it compares doll1 with its previous look on each check and
    // notes the time of a change. Its result is left unused because the size check below decides.
    // The twelfth change is due at 166 + 11 * 2000 = 22166 ms, about 665 frames, so the limit of
    // 800 leaves room.
    s.runUntil(
        [&] {
            Look now = lookOf(s, "ani/doll1");
            if (!(now == last)) changes.emplace_back(s.now(), now);
            last = now;
            return changes.size() == 12;
        },
        800);
    ASSERT_EQ(changes.size(), 12u);
    // The intro starts on the first frame (33 ms), which already moves it on to frame 3; frame 7 comes on
    // the fifth.
    EXPECT_EQ(changes[0].first, 166);
    // Intervals are compared rather than absolute times, so one late step is reported by its own
    // number.
    for (std::size_t k = 1; k < changes.size(); ++k)
        EXPECT_EQ(changes[k].first - changes[k - 1].first, 2000) << "step " << k;
    // The dress frame is the outfit number plus 2: outfit 0 shows frame 2, outfit 9 frame 11 and
    // outfit 10 frame 12.
    EXPECT_EQ(changes[0].second, (Look{2, 2, 4, 15, 23, 23}));
    EXPECT_EQ(changes[1].second, (Look{3, 12, 23, 9, 20, 23}))
        << "accessories of the last outfit are taken off";
    EXPECT_EQ(changes[9].second, (Look{11, 9, 23, 23, 22, 11}));
    EXPECT_EQ(changes[10].second, (Look{12, 10, 5, 23, 16, 23}));
    EXPECT_EQ(changes[11].second, changes[0].second) << "after outfit 10 comes outfit 0";
    // The second doll is five outfits ahead: outfit 5 with outfit 0, outfit 4 with outfit 10.
    EXPECT_EQ(lookOf(s, "ani/doll2"), (Look{7, 4, 3, 14, 23, 23}));

    s.play("tap ani/start_btn");
    EXPECT_TRUE(s.logged("stnbtnfun1"));
    EXPECT_EQ(s.plays("clk").size(), 1u);
    // Six seconds would hold three more steps of the slideshow, so a timer left running would
    // raise this counter.
    const int step = s.root().dollChangeCount;
    s.play("waitms 6000");
    EXPECT_EQ(s.root().dollChangeCount, step) << "start ends the slideshow for good";
    EXPECT_EQ(s.root().currentLabel(), "storyline");
}

TEST(TitleTest, StartAndPlayAreDeadUntilTheirFramesAndTheStoryWaitsForTheTransition) {
    GameSession s;
    ASSERT_TRUE(s.runUntil([&] { return s.frameOf("ani") == 40; }, 60));
    // The button is already placed here, but it answers only once the title has reached frame 43,
    // three frames on.
    s.play("tap ani/start_btn");
    EXPECT_EQ(s.root().currentLabel(), "startpage");
    EXPECT_FALSE(s.logged("stnbtnfun1"));
    s.play("wait 3");
    EXPECT_EQ(s.frameOf("ani"), 43);
    ASSERT_NE(s.clip("ani"), nullptr);
    EXPECT_FALSE(s.clip("ani")->isPlaying());
    EXPECT_TRUE(s.logged("playFun"));
    s.play("tap ani/start_btn");
    EXPECT_EQ(s.root().currentLabel(), "storyline");

    // The story stands still until the transition reaches its last frame.
    ASSERT_NE(s.root().transitionClip(), nullptr);
    // Frame 17 is the last but one of the transition's 18, so the story must still be on its first
    // frame; the next step ends the wait.
    ASSERT_TRUE(s.runUntil([&] { return s.root().transitionClip()->currentFrame() == 17; }, 30));
    EXPECT_EQ(s.frameOf("ani1"), 1);
    s.play("wait 1");
    EXPECT_TRUE(s.logged("tweedsfun"));
    ASSERT_NE(s.clip("ani1"), nullptr);
    EXPECT_TRUE(s.clip("ani1")->isPlaying());

    ASSERT_TRUE(s.runUntil([&] { return s.frameOf("ani1") == 319; }, 400));
    // A press one frame before the film reaches its stop at 320 must not count.
    s.pressAt("ani1/play1");
    EXPECT_EQ(s.root().currentLabel(), "storyline");
    s.play("wait 1");
    EXPECT_EQ(s.frameOf("ani1"), 320);
    s.play("wait 5");
    EXPECT_EQ(s.frameOf("ani1"), 320) << "the story stops on its play button";
    s.play("tap ani1/play1");
    EXPECT_EQ(s.root().currentLabel(), "levelselect");
    // One click belongs to the title's start button and one to the story's play button; the two
    // early presses made none.
    EXPECT_EQ(s.plays("clk").size(), 2u);
}

class LevelSelectTest : public ::testing::Test {
  protected:
    // Skips the title and the film and leaves the story through Levelupfun. The level is set first
    // because it decides which button unlocks: lbtn1 for 1, lbtn2 for 2. The transition is still
    // running on return, so callers have to wait before the buttons answer.
    void enter(double level) {
        s.root().level = level;
        s.root().gotoAndStop("storyline");
        s.root().Levelupfun();
    }
    GameSession s;
};

TEST_F(LevelSelectTest, TheOpenButtonUnlocksAfterTheTransitionAndLeadsOn250MsAfterItsPress) {
    enter(1);
    ASSERT_EQ(s.root().currentLabel(), "levelselect");
    // Pressed while the transition still runs; the click count further down shows that this press
    // was ignored.
    s.pressAt("lpanel/lbtn1");
    ASSERT_TRUE(s.runUntil([&] { return s.logged("tweedsfun"); }, 30));
    EXPECT_EQ(s.plays("unlck").size(), 1u);
    EXPECT_EQ(s.frameOf("lpanel/lbtn1/llock"), 2);

    // Nothing answers while the lock opens.
    ASSERT_TRUE(s.runUntil([&] { return s.frameOf("lpanel/lbtn1/llock") == 29; }, 40));
    s.pressAt("lpanel/lbtn1");
    s.play("wait 1");
    EXPECT_EQ(s.frameOf("lpanel/lbtn1"), 2) << "lock frame 30 opens the button";
    EXPECT_FALSE(s.root().isPlaying());
    // Twice the 250 ms delay, so a press that had been accepted early would have changed the
    // screen by now.
    s.play("waitms 500");
    EXPECT_EQ(s.root().currentLabel(), "levelselect");
    EXPECT_TRUE(s.plays("clk").empty());

    s.pressAt("lpanel/lbtn2");
    EXPECT_EQ(s.frameOf("lpanel/lbtn2"), 1) << "the other button stays closed and dead";
    EXPECT_EQ(s.frameOf("lpanel/lbtn2/llock"), 1);

    // Moves the pointer off the button first, so that the next move really crosses onto it.
    s.play("move 0 0");
    ASSERT_NE(s.find("lpanel/lbtn1"), nullptr);
    // The bounds are taken in the stage's coordinates because the move command is given stage
    // positions; the target is the middle of the box.
    Rect r = s.find("lpanel/lbtn1")->getBounds(&s.runtime().stage());
    s.play("move " + std::to_string(r.x + r.width / 2) + " " + std::to_string(r.y + r.height / 2));
    EXPECT_EQ(s.frameOf("lpanel/lbtn1/panel"), 2) << "highlighted under the pointer";
    s.play("move 0 0");
    EXPECT_EQ(s.frameOf("lpanel/lbtn1/panel"), 1);

    s.play("tap lpanel/lbtn1\ntap lpanel/lbtn1");
    EXPECT_EQ(s.root().sno, 1);
    EXPECT_EQ(s.plays("clk").size(), 1u) << "the second press finds no handler";
    // 233 ms is seven frames and 266 ms is eight, so the 250 ms delay runs out between them and
    // the screen changes on the eighth.
    s.play("waitms 233");
    EXPECT_EQ(s.root().currentLabel(), "levelselect");
    s.play("waitms 33");
    EXPECT_EQ(s.root().currentLabel(), "gamepage1");
    EXPECT_EQ(s.count("Levelupfun"), 2) << "the story's and the level button's";
}

TEST_F(LevelSelectTest, LevelTwoOpensTheWardrobeButton) {
    enter(2);
    // The 18-frame transition and the 30-frame lock run one after the other, about 48 frames,
    // which fits the limit of 60.
    ASSERT_TRUE(s.runUntil([&] { return s.frameOf("lpanel/lbtn2") == 2; }, 60));
    EXPECT_EQ(s.frameOf("lpanel/lbtn1"), 1);
    EXPECT_EQ(s.frameOf("lpanel/lbtn1/llock"), 1);
    s.play("tap lpanel/lbtn2\nwaitms 266");
    EXPECT_EQ(s.root().currentLabel(), "gamepage2");
    EXPECT_EQ(s.root().sno, 2);
}

} // namespace
} // namespace tav::game
