// The music, the sound effects and the mute button, on the real game.
#include "platform/media/SilentSoundSystem.h"
#include "shell/GameRoot.h"
#include "support/GameSession.h"

#include <gtest/gtest.h>

namespace tav::game {
namespace {

using test::GameSession;

// Members are built in declaration order, so s must stay above root, whose initialiser asks s for
// its game.
class MusicTest : public ::testing::Test {
  protected:
    MusicTest() { s.play("wait 1"); } // the music has started and the mute button is armed
    GameSession s;
    GameRoot& root = s.root();
};

TEST_F(MusicTest, MutingCutsMusicAndEffectsAtOnceAndSilencesLaterEffects) {
    root.clpSound("clk");
    // Keeps a handle on this effect's own channel; subSoundChannel is replaced when another effect
    // plays, as the overlap test shows.
    auto effect = root.subSoundChannel;
    ASSERT_TRUE(effect && effect->isPlaying());
    ASSERT_TRUE(root.bgChannel && root.bgChannel->isPlaying());

    s.play("tap mute_btn");
    EXPECT_TRUE(root.pauseSound);
    EXPECT_EQ(s.frameOf("mute_btn"), 2);
    EXPECT_FALSE(root.bgChannel->isPlaying());
    EXPECT_FALSE(effect->isPlaying());

    // Drops the plays made before muting. From here a record of any kind fails the test, and the
    // 60 frames would also catch a sound that starts late.
    s.sound().clearRecords();
    root.clpSound("clk");
    s.play("wait 60");
    EXPECT_TRUE(s.sound().records().empty()) << "nothing plays while muted";
}

TEST_F(MusicTest, UnmutingRestartsTheMusicFromItsStartAtItsVolumeAndEffectsPlayAgain) {
    // The music had already run before this press, so resuming it at the old position would show
    // up below as a startMs other than 0.
    s.play("tap mute_btn\nwait 30");
    s.sound().clearRecords();
    s.play("tap mute_btn");
    EXPECT_FALSE(root.pauseSound);
    EXPECT_EQ(s.frameOf("mute_btn"), 1);
    const auto music = s.plays("bgSnd");
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].startMs, 0);
    EXPECT_EQ(music[0].loops, 2147483647);
    EXPECT_DOUBLE_EQ(music[0].volume, 0.3);
    ASSERT_TRUE(root.bgChannel);
    EXPECT_TRUE(root.bgChannel->isPlaying());

    root.clpSound("unlck");
    const auto effects = s.plays("unlck");
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_DOUBLE_EQ(effects[0].volume, 1) << "effects play at full volume";
    EXPECT_EQ(effects[0].loops, 0);
    EXPECT_TRUE(effects[0].found);
}

TEST_F(MusicTest, EffectsOverlapAndEachPlaysToItsEnd) {
    root.clpSound("clk");
    auto first = root.subSoundChannel;
    s.play("wait 1");
    root.clpSound("pclick");
    auto second = root.subSoundChannel;
    ASSERT_TRUE(first && second);
    ASSERT_NE(first, second);
    EXPECT_TRUE(first->isPlaying()) << "the second effect does not cut the first";
    EXPECT_TRUE(second->isPlaying());
    // At the session's default 30 frames a second this is about 1.5 seconds, enough for both
    // effects to run out.
    s.play("wait 45");
    EXPECT_FALSE(first->isPlaying());
    EXPECT_FALSE(second->isPlaying());
    int ends = 0;
    for (const SoundRecord& r : s.sound().records())
        if (r.kind == SoundRecord::Kind::End && (r.id == first->id() || r.id == second->id())) ++ends;
    EXPECT_EQ(ends, 2);
    ASSERT_TRUE(root.bgChannel);
    EXPECT_TRUE(root.bgChannel->isPlaying()) << "the music loops on";
}

} // namespace
} // namespace tav::game
