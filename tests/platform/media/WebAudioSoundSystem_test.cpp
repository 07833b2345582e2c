// The browser's sound backend with the page's side replaced by a record of its calls: what the page is
// asked to play, and the game clock ending playbacks whatever the page's audio is doing.
#include "platform/media/WebAudioSoundSystem.h"

#include "platform/Runtime.h"
#include "platform/media/Sound.h"
#include "platform/media/SoundTestFiles.h"

#include <gtest/gtest.h>

namespace tav {
namespace {

struct PageCalls {
    std::vector<std::string> calls;
    std::vector<std::size_t> loadedSizes;
};

class RecordingOutput final : public WebAudioOutput {
  public:
    explicit RecordingOutput(PageCalls& page) : _page(page) {}
    void load(const std::string& name, std::vector<std::uint8_t> bytes) override {
        _page.calls.push_back("load " + name);
        _page.loadedSizes.push_back(bytes.size());
    }
    void start(PlaybackId id, const std::string& name, double startMs, int loops, double volume) override {
        _page.calls.push_back("start " + std::to_string(id) + " " + name + " from " +
                              std::to_string(static_cast<int>(startMs)) + " loops " + std::to_string(loops) +
                              " volume " + std::to_string(volume).substr(0, 4));
    }
    void setVolume(PlaybackId id, double volume) override {
        _page.calls.push_back("volume " + std::to_string(id) + " " + std::to_string(volume).substr(0, 4));
    }
    void stop(PlaybackId id) override { _page.calls.push_back("stop " + std::to_string(id)); }
    void stopAll() override { _page.calls.push_back("stop all"); }
    void ended(PlaybackId id) override { _page.calls.push_back("ended " + std::to_string(id)); }

  private:
    PageCalls& _page;
};

class WebAudioTest : public ::testing::Test {
  protected:
    WebAudioTest() : assets("webaudio"), clock(10), runtime(clock) {
        wav = test::makeWav(150);
        assets.write("tick.wav", wav);
        system = std::make_shared<WebAudioSoundSystem>(std::make_unique<RecordingOutput>(page), assets.dir());
        installSoundSystem(runtime, system);
    }
    void frame() {
        clock.advanceFrame();
        runtime.tick();
    }

    test::SoundAssets assets;
    std::vector<unsigned char> wav;
    PageCalls page; // outlives the runtime, whose services hold the system
    VirtualClock clock;
    Runtime runtime;
    std::shared_ptr<WebAudioSoundSystem> system;
};

TEST_F(WebAudioTest, ThePageGetsEachFileOnceAndEveryPlaybackWithItsSettings) {
    auto first = Sound("tick").play();
    auto looped = Sound("tick").play(40, 2, SoundTransform{0.5});
    looped->setSoundTransform(SoundTransform{0.25});
    EXPECT_EQ(page.calls,
              (std::vector<std::string>{"load tick", "start 1 tick from 0 loops 0 volume 1.00",
                                        "start 2 tick from 40 loops 2 volume 0.50", "volume 2 0.25"}));
    EXPECT_EQ(page.loadedSizes, std::vector<std::size_t>{wav.size()});
    EXPECT_DOUBLE_EQ(Sound("tick").length(), 150);
}

TEST_F(WebAudioTest, TheGameClockEndsPlaybacksAndTellsThePage) {
    auto once = Sound("tick").play();         // ends at 150 ms
    auto looped = Sound("tick").play(100, 1); // two passes of 50 ms: ends at 100 ms
    auto forever = Sound("tick").play(0, LOOP_FOREVER);
    auto stopped = Sound("tick").play();
    std::vector<std::string> ends;
    for (auto* c : {&once, &looped, &forever, &stopped})
        (*c)->addEventListener(SoundChannel::SOUND_COMPLETE, Listener::make([&ends, id = (*c)->id()](Event&) {
                                   ends.push_back(std::to_string(id));
                               }));
    stopped->stop();
    page.calls.clear();
    frame(); // 100 ms
    EXPECT_EQ(ends, std::vector<std::string>{"2"});
    EXPECT_NEAR(once->position(), 100, 0.01);
    frame(); // 200 ms
    EXPECT_EQ(ends, (std::vector<std::string>{"2", "1"}));
    EXPECT_EQ(page.calls, (std::vector<std::string>{"ended 2", "ended 1"}));
    EXPECT_TRUE(forever->isPlaying());
    stopAllSounds();
    EXPECT_EQ(page.calls.back(), "stop all");
    frame();
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(WebAudioTest, StoppingOnePlaybackStopsItInThePageWithoutAnEnd) {
    auto channel = Sound("tick").play();
    int ends = 0;
    channel->addEventListener(SoundChannel::SOUND_COMPLETE, Listener::make([&](Event&) { ++ends; }));
    channel->stop();
    EXPECT_EQ(page.calls.back(), "stop 1");
    frame();
    frame();
    EXPECT_EQ(ends, 0);
    channel->setSoundTransform(SoundTransform{0.1});
    EXPECT_EQ(page.calls.back(), "stop 1") << "a stopped playback's volume is not sent";
}

TEST_F(WebAudioTest, AMissingOrBrokenFileIsLoggedOnceAndNothingReachesThePage) {
    test::LogLines log;
    EXPECT_FALSE(Sound("absent").play()->isPlaying());
    EXPECT_FALSE(Sound("absent").play()->isPlaying());
    assets.write("bad.wav", {'R', 'I', 'F', 'F'});
    EXPECT_FALSE(Sound("bad").play()->isPlaying());
    EXPECT_EQ(log.countContaining("\"absent\""), 1u);
    EXPECT_EQ(log.countContaining("bad.wav"), 1u);
    EXPECT_TRUE(page.calls.empty());
}

} // namespace
} // namespace tav
