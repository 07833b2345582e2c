// Start-up, the back key and one whole walk through the screen machine, on the real game.
#include "platform/media/SilentSoundSystem.h"
#include "shell/GameRoot.h"
#include "support/GameSession.h"

#include <gtest/gtest.h>

namespace tav::game {
namespace {

using test::GameSession;

// Looks through the records kept since the last clearRecords, so a caller has to clear them just
// before the step it wants to judge.
bool soundStoppedAll(GameSession& s) {
    for (const SoundRecord& r : s.sound().records())
        if (r.kind == SoundRecord::Kind::StopAll) return true;
    return false;
}

TEST(StartUpTest, AColdStartShowsTheTitleWithoutATransitionAndStartsItOneMillisecondLater) {
    GameSession s(1000); // one frame a millisecond
    GameRoot& root = s.root();
    EXPECT_EQ(root.currentLabel(), "startpage");
    EXPECT_FALSE(root.isPlaying());
    // The title is reached directly at start-up; going through Levelupfun would have set off a
    // transition.
    EXPECT_FALSE(s.logged("Levelupfun"));
    ASSERT_NE(root.transitionClip(), nullptr);
    EXPECT_EQ(root.transitionClip()->currentFrame(), 1);
    EXPECT_FALSE(root.transitionClip()->isPlaying());
    EXPECT_EQ(s.frameOf("ani"), 1);
    EXPECT_TRUE(s.plays("bgSnd").empty());
    EXPECT_FALSE(s.logged("ddfun1"));

    s.play("wait 1");
    EXPECT_TRUE(s.logged("ddfun1"));
    ASSERT_NE(s.clip("ani"), nullptr);
    EXPECT_TRUE(s.clip("ani")->isPlaying());
    const auto music = s.plays("bgSnd");
    ASSERT_EQ(music.size(), 1u);
    // The session runs at one frame a millisecond, so the first frame ends at 1 ms and the music
    // must start on it.
    EXPECT_EQ(music[0].atMs, 1);
    EXPECT_EQ(music[0].startMs, 0);
    EXPECT_EQ(music[0].loops, 2147483647);
    EXPECT_DOUBLE_EQ(music[0].volume, 0.3);
    EXPECT_TRUE(music[0].found) << "the music is in the assets";

    // The mute button answers from 10 ms after entry.
    s.play("wait 7\ntap mute_btn");
    // 1 + 7 frames make 8 ms, and the tap itself takes no time, so this press comes 2 ms before
    // the button is armed and must change nothing.
    EXPECT_EQ(s.now(), 8);
    EXPECT_FALSE(root.pauseSound);
    EXPECT_EQ(s.frameOf("mute_btn"), 1);
    s.play("wait 2\ntap mute_btn");
    EXPECT_TRUE(root.pauseSound);
    EXPECT_EQ(s.frameOf("mute_btn"), 2);
}

TEST(StartUpTest, TwoGamesInOneProcessEachKeepTheirOwnTimersSoundsAndKeys) {
    GameSession first;
    GameSession second; // made last, so the current runtime between ticks
    // The first game has to run under its own runtime although the second was made later. The
    // title moves from frame 1 to 3 on its first step and then one frame a step, so 43 is reached
    // at step 41, within the 42 waited here.
    first.play("wait 1\nexpect-sound bgSnd\nwait 41\nexpect-frame ani 43\ntap ani/start_btn");
    EXPECT_EQ(first.root().currentLabel(), "storyline");
    EXPECT_EQ(second.root().currentLabel(), "startpage");
    EXPECT_TRUE(second.plays("bgSnd").empty()) << "the first game's music played in the second game";
    EXPECT_EQ(second.frameOf("ani"), 1) << "the second game has not run a frame";

    second.play("wait 1\nexpect-sound bgSnd\nkey back");
    EXPECT_TRUE(second.runtime().application().exitRequested());
    EXPECT_FALSE(first.runtime().application().exitRequested());
    // Still one after the second game started its own music, so neither game's sounds end up in
    // the other's records.
    EXPECT_EQ(first.plays("bgSnd").size(), 1u);
}

TEST(StartUpTest, TheBackKeyExitsFromEveryScreenAndDuringATransition) {
    for (const char* label :
         {"startpage", "storyline", "levelselect", "gamepage1", "gamepage2", "gamepage3", "showpage"}) {
        SCOPED_TRACE(label);
        // A new session for each screen, because an exit request left from the previous one would
        // satisfy the check without any key press.
        GameSession s;
        s.root().gotoAndStop(label);
        s.play("wait 2\nkey menu\nkey home\nwait 1");
        EXPECT_FALSE(s.runtime().application().exitRequested()) << "menu and home do nothing";
        s.play("key back");
        EXPECT_TRUE(s.runtime().application().exitRequested());
        EXPECT_EQ(s.runtime().application().exitCode(), 0);
    }
    GameSession s;
    s.root().gotoAndStop("storyline");
    s.root().Levelupfun();
    // Three frames into a transition of 18, so the key arrives while it is certainly still under
    // way.
    s.play("wait 3");
    ASSERT_TRUE(s.root().transitionClip()->isPlaying());
    s.play("key back");
    EXPECT_TRUE(s.runtime().application().exitRequested());
}

TEST(StartUpTest, NoMatchingRowKeepsTheScreenAndTheTransitionWiresItAgain) {
    GameSession s;
    GameRoot& root = s.root();
    root.gotoAndStop("gamepage3");
    // From gamepage3 the doll counter leads on for values up to 6; with 7 no row matches and the
    // label has to stay.
    root.innerLevel = 7;
    root.Levelupfun();
    EXPECT_EQ(root.currentLabel(), "gamepage3");
    ASSERT_NE(root.transitionClip(), nullptr);
    EXPECT_TRUE(root.transitionClip()->isPlaying());
    // The transition runs even though the screen did not change, and its end wires the same screen
    // again. Its 18 frames fit the limit of 30.
    ASSERT_TRUE(s.runUntil([&] { return s.logged("tweedsfun"); }, 30));
    EXPECT_EQ(root.transitionClip()->currentFrame(), 1);
    EXPECT_FALSE(root.transitionClip()->isPlaying());
    EXPECT_EQ(root.currentLabel(), "gamepage3");
}

// One game's road through the screen machine, then a replay from the show page, which resets everything but
// the show page's thumbnail counter and restarts the title, music and mute button.
TEST(StartUpTest, AWalkThroughEveryScreenAndAReplayStartANewGame) {
    GameSession s;
    GameRoot& root = s.root();
    // Waits for the next end of a transition. It compares counts because the log keeps the entries
    // of earlier screens, so asking whether tweedsfun was logged would be true at once from the
    // second screen on. Call it before the transition in question has finished, or it will wait
    // for one that does not come.
    auto untilLive = [&](const char* label) {
        const int before = s.count("tweedsfun");
        EXPECT_TRUE(s.runUntil([&] { return s.count("tweedsfun") > before; }, 40)) << label;
        EXPECT_EQ(root.currentLabel(), label);
    };
    ASSERT_TRUE(s.runUntil([&] { return s.logged("playFun"); }, 60));
    s.play("tap ani/start_btn");
    untilLive("storyline");
    ASSERT_TRUE(s.runUntil([&] { return s.frameOf("ani1") == 320; }, 400));
    s.play("tap ani1/play1");
    untilLive("levelselect");
    ASSERT_TRUE(s.runUntil([&] { return s.frameOf("lpanel/lbtn1") == 2; }, 40));
    s.play("tap lpanel/lbtn1\nwaitms 250");
    untilLive("gamepage1");
    ASSERT_NE(s.find("facc3"), nullptr);
    EXPECT_DOUBLE_EQ(s.find("facc3")->scaleY(), 2);

    // The makeup, wardrobe and camera screens are not built yet: move them on as their buttons will.
    root.level = 2;
    // Level 2 sends gamepage1 back to the level select, where the second button now unlocks
    // instead of the first.
    root.Levelupfun();
    untilLive("levelselect");
    ASSERT_TRUE(s.runUntil([&] { return s.frameOf("lpanel/lbtn2") == 2; }, 40));
    EXPECT_EQ(s.frameOf("lpanel/lbtn1"), 1);
    s.play("tap lpanel/lbtn2\nwaitms 250");
    untilLive("gamepage2");
    root.Levelupfun();
    untilLive("gamepage3");
    ASSERT_NE(s.find("kht"), nullptr);
    EXPECT_TRUE(s.find("kht")->visible());
    // A doll counter of 6 is what leads from gamepage3 to the show page; with 5 the same call
    // would return to the level select.
    root.innerLevel = 6;
    root.level = 1;
    root.Levelupfun();
    untilLive("showpage");

    // These values, and the mute below, leave marks on the old game. Without them the comparisons
    // with fresh defaults could pass even if the replay reset nothing.
    root.thumbCount = 4;
    root.dollRecords[2].dress = DressRecord{};
    root.dummyArray.lipFrame = 5;
    s.play("tap mute_btn");
    ASSERT_TRUE(root.pauseSound);
    // Cleared after the mute, so that the StopAll and the single music start found below can only
    // come from the replay.
    s.sound().clearRecords();
    root.Levelupfun();
    EXPECT_TRUE(soundStoppedAll(s)) << "leaving the show page silences everything";
    EXPECT_EQ(root.currentLabel(), "startpage");
    ASSERT_NE(root.transitionClip(), nullptr);
    EXPECT_EQ(root.transitionClip()->currentFrame(), 1);
    EXPECT_FALSE(root.transitionClip()->isPlaying()) << "the start page stops the replay's transition";
    EXPECT_EQ(root.level, 1);
    EXPECT_EQ(root.innerLevel, 1);
    EXPECT_FALSE(root.pauseSound);
    EXPECT_EQ(root.dollChangeCount, 0);
    EXPECT_EQ(root.dollRecords, DollRecords{});
    EXPECT_EQ(root.dummyArray, MakeUpFrames{});
    EXPECT_EQ(root.thumbCount, 4) << "the thumbnail alternation lives on";

    // As on a cold start, the title and the music begin one frame after the start page is entered,
    // so they are checked only now.
    s.play("wait 1");
    EXPECT_EQ(s.frameOf("mute_btn"), 1) << "a new game begins with sound on";
    ASSERT_EQ(s.plays("bgSnd").size(), 1u);
    EXPECT_DOUBLE_EQ(s.plays("bgSnd")[0].volume, 0.3);
    ASSERT_NE(s.clip("ani"), nullptr);
    EXPECT_TRUE(s.clip("ani")->isPlaying());
    // The mute button was armed again: one press still toggles once.
    s.play("tap mute_btn");
    EXPECT_TRUE(root.pauseSound);
    EXPECT_EQ(s.frameOf("mute_btn"), 2);
}

} // namespace
} // namespace tav::game
