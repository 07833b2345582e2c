// The SDL_mixer backend on SDL's dummy audio driver (which plays in real time into nothing), and its
// fallback when no audio device opens. The first tests wait for real ends, so their sounds are short.
#include "platform/media/MixerSoundSystem.h"

#include "platform/Runtime.h"
#include "platform/media/Sound.h"
#include "platform/media/SoundTestFiles.h"

#include "support/ScopedEnv.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

namespace tav {
namespace {

using test::ScopedEnv;

/// Whether this process maps a file whose name holds `part`; nothing where /proc is not there.
std::optional<bool> mapped(const std::string& part) {
    std::ifstream maps("/proc/self/maps");
    if (!maps) return std::nullopt;
    std::stringstream text;
    text << maps.rdbuf();
    return text.str().find(part) != std::string::npos;
}

// SDL_mixer and everything it brings in are mapped only when a device first opens, not at start.
TEST(MixerLoadingTest, SDLMixerIsMappedOnlyWhenADeviceFirstOpens) {
    const std::optional<bool> atStart = mapped("libSDL2_mixer");
    if (!atStart) GTEST_SKIP() << "this system has no /proc/self/maps";
    const bool fresh = !MixerSoundSystem::libraryOpened(); // no other test of this process opened it
    if (fresh) {
        EXPECT_FALSE(*atStart) << "mapped before anything opened it: something links SDL_mixer";
    }
    ScopedEnv env("SDL_AUDIODRIVER", "dummy");
    test::SoundAssets assets("loading");
    MixerSoundSystem mixer(assets.dir());
    if (fresh) {
        EXPECT_EQ(mapped("libSDL2_mixer"), false) << "making the backend opens nothing yet";
    }
    if (!mixer.openDevice()) GTEST_SKIP() << "SDL has no dummy audio driver here";
    EXPECT_TRUE(MixerSoundSystem::libraryOpened());
    EXPECT_EQ(mapped("libSDL2_mixer"), true);
}

class MixerTest : public ::testing::Test {
  protected:
    MixerTest() : env("SDL_AUDIODRIVER", "dummy"), assets("mixer"), runtime(clock) {
        assets.write("tick.wav", test::makeWav(40, 22050));
        mixer = std::make_shared<MixerSoundSystem>(assets.dir());
        installSoundSystem(runtime, mixer);
    }

    void SetUp() override {
        if (!mixer->openDevice()) GTEST_SKIP() << "SDL has no dummy audio driver here";
    }

    /// Ticks the runtime in real time until `done` holds or two seconds have passed.
    template <class F> bool tickUntil(F done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            runtime.tick();
        }
        return true;
    }

    ScopedEnv env;
    test::SoundAssets assets;
    SystemClock clock;
    Runtime runtime;
    std::shared_ptr<MixerSoundSystem> mixer;
};

TEST_F(MixerTest, PlaybacksEndThroughThePollerAndStoppedOnesStaySilent) {
    EXPECT_NEAR(Sound("tick").length(), 40, 0.1);
    auto ended = Sound("tick").play();
    auto stopped = Sound("tick").play(0, LOOP_FOREVER);
    int endedCount = 0, stoppedCount = 0;
    ended->addEventListener(SoundChannel::SOUND_COMPLETE, Listener::make([&](Event&) { ++endedCount; }));
    stopped->addEventListener(SoundChannel::SOUND_COMPLETE, Listener::make([&](Event&) { ++stoppedCount; }));
    stopped->stop();
    ASSERT_TRUE(tickUntil([&] { return endedCount > 0; }));
    // The stopped channel is free again: a new playback on it ends as its own.
    auto reused = Sound("tick").play(20);
    int reusedCount = 0;
    reused->addEventListener(SoundChannel::SOUND_COMPLETE, Listener::make([&](Event&) { ++reusedCount; }));
    ASSERT_TRUE(tickUntil([&] { return reusedCount > 0; }));
    EXPECT_EQ(endedCount, 1);
    EXPECT_EQ(stoppedCount, 0);
    EXPECT_EQ(mixer->playingCount(), 0u);
}

TEST_F(MixerTest, ManyEffectsAtOnceGetChannelsOfTheirOwn) {
    std::vector<std::shared_ptr<SoundChannel>> channels;
    int ends = 0;
    for (int i = 0; i < 40; ++i) {
        channels.push_back(Sound("tick").play(0, 0, SoundTransform{0.5}));
        channels.back()->addEventListener(SoundChannel::SOUND_COMPLETE,
                                          Listener::make([&](Event&) { ++ends; }));
        ASSERT_TRUE(channels.back()->isPlaying()) << i;
    }
    EXPECT_GE(mixer->channelCount(), 40);
    ASSERT_TRUE(tickUntil([&] { return ends == 40; })) << ends;

    auto looping = Sound("tick").play(0, LOOP_FOREVER);
    auto past = Sound("tick").play(1000); // starts past the end: ends at the next delivery
    int pastEnds = 0;
    past->addEventListener(SoundChannel::SOUND_COMPLETE, Listener::make([&](Event&) { ++pastEnds; }));
    runtime.tick();
    EXPECT_EQ(pastEnds, 1);
    stopAllSounds();
    EXPECT_FALSE(looping->isPlaying());
    EXPECT_EQ(mixer->playingCount(), 0u);
}

TEST_F(MixerTest, AMissingFileLogsOnceAndPlaysNothing) {
    test::LogLines log;
    EXPECT_FALSE(Sound("absent").play()->isPlaying());
    EXPECT_FALSE(Sound("absent").play()->isPlaying());
    assets.write("bad.wav", {'R', 'I', 'F', 'F'});
    EXPECT_FALSE(Sound("bad").play()->isPlaying());
    EXPECT_EQ(log.countContaining("\"absent\""), 1u);
    EXPECT_EQ(log.countContaining("bad.wav"), 1u);
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST(MixerFallbackTest, WithoutAnAudioDeviceItKeepsTimeSilently) {
    ScopedEnv env("SDL_AUDIODRIVER", "tavirelle-no-such-driver");
    test::SoundAssets assets("fallback");
    assets.write("tick.wav", test::makeWav(150));
    VirtualClock clock(10);
    Runtime runtime(clock);
    auto mixer = std::make_shared<MixerSoundSystem>(assets.dir());
    installSoundSystem(runtime, mixer);
    test::LogLines log;
    auto channel = Sound("tick").play();
    EXPECT_FALSE(mixer->openDevice());
    EXPECT_EQ(log.countContaining("sound: no audio device"), 1u);
    EXPECT_EQ(log.lines().size(), 1u);
    ASSERT_TRUE(channel->isPlaying());
    EXPECT_DOUBLE_EQ(Sound("tick").length(), 150);
    int ends = 0;
    channel->addEventListener(SoundChannel::SOUND_COMPLETE, Listener::make([&](Event&) { ++ends; }));
    clock.advanceFrame();
    runtime.tick();
    EXPECT_EQ(ends, 0);
    clock.advanceFrame();
    runtime.tick();
    EXPECT_EQ(ends, 1);
}

} // namespace
} // namespace tav
