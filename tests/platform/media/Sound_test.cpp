// Library sounds played through the silent backend: what it records, when ends arrive, stopping, overlap,
// and missing files. The runtime runs on a virtual clock at 10 frames a second (100 ms a tick).
#include "platform/media/Sound.h"

#include "platform/Runtime.h"
#include "platform/media/SilentSoundSystem.h"
#include "platform/media/SoundSystem.h"
#include "platform/media/SoundTestFiles.h"

#include <gtest/gtest.h>

namespace tav {
namespace {

using Kind = SoundRecord::Kind;

class SoundTest : public ::testing::Test {
  protected:
    SoundTest() : assets("silent"), clock(10), runtime(clock) {
        assets.write("beep.wav", test::makeWav(250));
        assets.write("tune.ogg", test::makeOggVorbisPages(44100, 44100)); // 1000 ms
        silent = std::make_shared<SilentSoundSystem>(assets.dir());
        installSoundSystem(runtime, silent);
    }

    void runFrames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.advanceFrame();
            runtime.tick();
        }
    }

    /// Counts the SOUND_COMPLETE events of a channel.
    static std::shared_ptr<int> countEnds(SoundChannel& channel) {
        auto count = std::make_shared<int>(0);
        channel.addEventListener(SoundChannel::SOUND_COMPLETE, Listener::make([count](Event&) { ++*count; }));
        return count;
    }

    std::vector<Kind> kinds() const {
        std::vector<Kind> k;
        for (const SoundRecord& r : silent->records())
            k.push_back(r.kind);
        return k;
    }

    test::SoundAssets assets;
    VirtualClock clock;
    Runtime runtime;
    std::shared_ptr<SilentSoundSystem> silent;
};

TEST_F(SoundTest, RecordsEachPlayAndEndsItWhenItsLengthHasPassed) {
    runFrames(1); // t = 100
    auto channel = Sound("beep").play(50, 1, SoundTransform{0.3});
    ASSERT_TRUE(channel->isPlaying());
    EXPECT_DOUBLE_EQ(channel->soundTransform().volume, 0.3);
    auto ends = countEnds(*channel);
    ASSERT_EQ(silent->records().size(), 1u);
    const SoundRecord& play = silent->records()[0];
    EXPECT_EQ(play.kind, Kind::Play);
    EXPECT_EQ(play.name, "beep");
    EXPECT_EQ(play.startMs, 50);
    EXPECT_EQ(play.loops, 1);
    EXPECT_EQ(play.volume, 0.3);
    EXPECT_EQ(play.atMs, 100);
    EXPECT_TRUE(play.found);

    // Two passes of 200 ms from t = 100: the end is due at 500 and comes with that tick's pollers.
    runFrames(3); // t = 400
    EXPECT_EQ(*ends, 0);
    EXPECT_DOUBLE_EQ(channel->position(), 50 + 100);
    runFrames(1); // t = 500
    EXPECT_EQ(*ends, 1);
    EXPECT_FALSE(channel->isPlaying());
    EXPECT_DOUBLE_EQ(channel->position(), 250);
    runFrames(3);
    EXPECT_EQ(*ends, 1) << "one end per playback";
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Play, Kind::End}));
    EXPECT_EQ(silent->records()[1].atMs, 500);
}

TEST_F(SoundTest, EffectsOverlapAndAFinishedChannelCanBeDropped) {
    int ends = 0;
    {
        auto first = Sound("beep").play();
        first->addEventListener(SoundChannel::SOUND_COMPLETE, Listener::make([&](Event&) { ++ends; }));
    } // the game keeps no reference to the first effect
    runFrames(1);
    auto second = Sound("beep").play();
    EXPECT_EQ(silent->playingIds().size(), 2u) << "the second effect does not cut the first";
    runFrames(2); // t = 300: the first ended at 250
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(second->isPlaying());
    runFrames(1);
    EXPECT_FALSE(second->isPlaying());
}

TEST_F(SoundTest, StoppedChannelsSendNoEnd) {
    auto music = Sound("tune").play(0, LOOP_FOREVER, SoundTransform{0.3});
    auto effect = Sound("beep").play();
    auto other = Sound("beep").play();
    auto musicEnds = countEnds(*music), effectEnds = countEnds(*effect), otherEnds = countEnds(*other);
    runFrames(1);
    effect->stop();
    effect->stop(); // a second stop is not another call
    EXPECT_DOUBLE_EQ(effect->position(), 100);
    runFrames(100);
    EXPECT_EQ(*effectEnds, 0);
    EXPECT_EQ(*otherEnds, 1);
    EXPECT_TRUE(music->isPlaying()) << "a loop count of 2147483647 loops for ever";
    EXPECT_DOUBLE_EQ(music->position(), 100) << "10100 ms into a 1000 ms loop";

    auto late = Sound("beep").play();
    auto lateEnds = countEnds(*late);
    stopAllSounds();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FALSE(late->isPlaying());
    runFrames(10);
    EXPECT_EQ(*musicEnds, 0);
    EXPECT_EQ(*lateEnds, 0);
    EXPECT_EQ(silent->playingCount(), 0u);
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Play, Kind::Play, Kind::Play, Kind::Stop, Kind::End,
                                          Kind::Play, Kind::StopAll}));
    EXPECT_EQ(silent->records()[3].name, "beep");
    EXPECT_EQ(silent->records()[3].id, effect->id());
}

TEST_F(SoundTest, VolumeChangesReachThePlaybackAndAreClamped) {
    auto channel = Sound("tune").play();
    channel->setSoundTransform({0.5});
    channel->setSoundTransform({7});
    channel->setSoundTransform({std::nan("")});
    EXPECT_DOUBLE_EQ(channel->soundTransform().volume, 1);
    channel->stop();
    channel->setSoundTransform({0.2}); // kept on the channel, nothing to play it on
    EXPECT_DOUBLE_EQ(channel->soundTransform().volume, 0.2);
    std::vector<double> volumes;
    for (const SoundRecord& r : silent->records())
        if (r.kind == Kind::Volume) volumes.push_back(r.volume);
    EXPECT_EQ(volumes, (std::vector<double>{0.5, 1}));
    EXPECT_DOUBLE_EQ(Sound("tune").play(0, 0, SoundTransform{-3})->soundTransform().volume, 0);
}

TEST_F(SoundTest, AMissingSoundLogsOnceAndGivesASilentChannel) {
    test::LogLines log;
    assets.write("broken.wav", {'n', 'o', 'p', 'e'});
    for (int i = 0; i < 3; ++i) {
        auto channel = Sound("nothing").play();
        EXPECT_FALSE(channel->isPlaying());
        channel->stop();
        channel->setSoundTransform({0.5});
        auto broken = Sound("broken").play();
        EXPECT_FALSE(broken->isPlaying());
        Sound("../beep").play();
    }
    runFrames(30);
    EXPECT_EQ(log.countContaining("\"nothing\""), 1u);
    EXPECT_EQ(log.countContaining("broken.wav"), 1u);
    EXPECT_EQ(log.countContaining("\"../beep\" is not a sound name"), 1u);
    EXPECT_EQ(log.lines().size(), 3u);
    ASSERT_EQ(silent->records().size(), 9u) << "the plays are recorded, nothing else";
    EXPECT_FALSE(silent->records()[0].found);
    EXPECT_EQ(Sound("nothing").length(), 0);
    EXPECT_EQ(Sound("beep").length(), 250);
}

TEST_F(SoundTest, TestsCanEndAPlaybackAndListenersMayPlayAgain) {
    silent->setSoundLength("virtual", 10000);
    auto channel = Sound("virtual").play();
    int restarts = 0;
    std::shared_ptr<SoundChannel> next;
    channel->addEventListener(SoundChannel::SOUND_COMPLETE, Listener::make([&](Event& e) {
                                  EXPECT_EQ(e.target(), channel.get());
                                  ++restarts;
                                  next = Sound("beep").play(
                                      300); // past the end: ends at once, but not inside this delivery
                              }));
    silent->finish(channel->id());
    EXPECT_TRUE(channel->isPlaying()) << "the end waits for the poller";
    runFrames(1);
    EXPECT_EQ(restarts, 1);
    ASSERT_TRUE(next && next->isPlaying());
    runFrames(1);
    EXPECT_FALSE(next->isPlaying());
}

TEST(SoundServiceTest, ARuntimeWithoutASoundServiceGetsTheSilentOne) {
    VirtualClock clock(10);
    Runtime runtime(clock);
    ASSERT_FALSE(runtime.services().sound);
    test::LogLines log;
    auto channel = Sound("tavirelle_test_no_such_sound").play();
    auto* silent = dynamic_cast<SilentSoundSystem*>(runtime.services().sound.get());
    ASSERT_TRUE(silent);
    EXPECT_EQ(&soundSystem(), silent);
    EXPECT_EQ(silent->attachedRuntime(), &runtime);
    EXPECT_EQ(log.countContaining("tavirelle_test_no_such_sound"), 1u);

    // A service set straight into the slot is attached on first use, so its ends arrive.
    auto direct = std::make_shared<SilentSoundSystem>();
    direct->setSoundLength("x", 50);
    runtime.services().sound = direct;
    auto x = Sound("x").play();
    clock.advanceFrame();
    runtime.tick();
    EXPECT_FALSE(x->isPlaying());
}

} // namespace
} // namespace tav
