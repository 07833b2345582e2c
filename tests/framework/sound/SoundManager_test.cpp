// The sound manager and its sounds on the silent sound service, whose records show what was played at
// which volume: registered volumes, properties for one playback, restarts, overlap, pause, mute and the
// switches for effects and music, the loader component and the unregistered-sound warning.
#include "framework/entity/StageFixture.h"
#include "framework/error/FatalErrorCapture.h"
#include "framework/sound/SoundLoader.h"
#include "framework/sound/SoundManager.h"
#include "platform/media/SilentSoundSystem.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace tav::fw {
namespace {

using Kind = SoundRecord::Kind;

// The manager is a singleton that outlives each test, so the fixture resets it both before and
// after. Otherwise sounds registered in one test, or switches left off, would show up in the next.
class SoundManagerTest : public test::StageFixture {
  protected:
    SoundManagerTest() : StageFixture(30) {
        sounds = std::make_shared<SilentSoundSystem>();
        // Each name gets a length of 1000 ms, far beyond the few frames the tests run. Playbacks
        // therefore end when playToEnd() or a stop ends them, not by running out in the middle of
        // a test.
        for (const char* name : {"Click", "Hover", "Boom", "Music", "ThemeMusic", "CalmMusic"})
            sounds->setSoundLength(name, 1000);
        installSoundSystem(runtime, sounds);
        manager().reset();
    }
    ~SoundManagerTest() override { manager().reset(); }

    static SoundManager& manager() { return SoundManager::singleton(); }
    static std::shared_ptr<const Sound> sound(const char* name) { return std::make_shared<Sound>(name); }

    /// The volumes the named sound's playbacks started at, in order.
    std::vector<double> startVolumes(const std::string& name) const {
        // The records are filtered to Play entries, since other kinds are kept in the same list. A
        // resumed or repeated playback counts as a start of its own.
        std::vector<double> out;
        for (const SoundRecord& r : sounds->records())
            if (r.kind == Kind::Play && r.name == name) out.push_back(r.volume);
        return out;
    }
    std::vector<SoundRecord> plays(const std::string& name) const {
        std::vector<SoundRecord> out;
        for (const SoundRecord& r : sounds->records())
            if (r.kind == Kind::Play && r.name == name) out.push_back(r);
        return out;
    }
    // The sound must have a channel, so call this after it has been started. Finishing the
    // playback is not enough for the checks that follow: one frame is run as well before they look
    // at the sound's volume or playing state.
    void playToEnd(ExtSound& s) {
        sounds->finish(s.channel()->id());
        frames(1);
    }

    std::shared_ptr<SilentSoundSystem> sounds;
};

TEST_F(SoundManagerTest, AVolumeGivenToOnePlayLastsForThatPlaybackOnly) {
    ASSERT_TRUE(manager().addSound(sound("Click"), 0.8));
    // A null sound is refused with false and no error, so a caller can tell by the result.
    EXPECT_FALSE(manager().addSound(nullptr));
    auto click = manager().getSound("Click");

    manager().playSound("Click");
    playToEnd(*click);
    // The 0.5 covers this playback and leaves the registered 0.8 untouched. The volume is read
    // once while it plays and once after its end to show both sides.
    manager().playSound("Click", 0.5);
    EXPECT_DOUBLE_EQ(click->volume(), 0.5);
    playToEnd(*click);
    EXPECT_DOUBLE_EQ(click->volume(), 0.8) << "back at its registered volume once the playback ended";
    EXPECT_FALSE(click->playing());
    EXPECT_EQ(startVolumes("Click"), (std::vector<double>{0.8, 0.5}));
}

TEST_F(SoundManagerTest, PlayingARunningSoundAgainRestartsItWithItsOwnVolume) {
    manager().addSound(sound("Boom"), 0.6);
    auto boom = manager().getSound("Boom");
    manager().playSound("Boom");
    frames(6); // 200 ms in
    // Without overlap a running sound is stopped first, and that stop ends the one-playback
    // volume. The 0.3 given here is therefore lost and the second start is recorded at 0.6, from 0
    // ms and not from 200.
    manager().playSound("Boom", 0.3);
    const auto started = plays("Boom");
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[1].startMs, 0) << "from the beginning";
    EXPECT_DOUBLE_EQ(started[1].volume, 0.6) << "the implicit stop put the registered volume back";
    EXPECT_EQ(sounds->playingIds().size(), 1u);
    EXPECT_TRUE(boom->playing());
}

TEST_F(SoundManagerTest, WithOverlapTwoPlaybacksSoundAndStopSilencesTheNewest) {
    manager().addSound(sound("Boom"));
    auto boom = manager().getSound("Boom");
    // The -1 fills the volume's place so that the third argument can ask for overlap.
    manager().playSound("Boom", -1, true);
    // The id has to be taken now: after the next play, channel() belongs to the newer playback.
    // That is also why stop() below silences the second and leaves this one running.
    const PlaybackId first = boom->channel()->id();
    manager().playSound("Boom", -1, true);
    EXPECT_EQ(sounds->playingIds().size(), 2u);
    boom->stop();
    EXPECT_EQ(sounds->playingIds(), (std::vector<PlaybackId>{first}));
}

TEST_F(SoundManagerTest, PauseKeepsThePositionAndLoopingRestartsFromZero) {
    manager().addSound(sound("Boom"));
    auto boom = manager().getSound("Boom");
    manager().playSound("Boom");
    frames(9); // 300 ms
    boom->pause();
    EXPECT_TRUE(boom->paused());
    EXPECT_FALSE(boom->playing());
    EXPECT_DOUBLE_EQ(boom->position(), 300);
    // Playing a paused sound resumes it at the kept 300 ms as a new start record. A stop, unlike a
    // pause, drops the position to 0.
    boom->play();
    EXPECT_DOUBLE_EQ(plays("Boom").back().startMs, 300);
    boom->stop();
    EXPECT_DOUBLE_EQ(boom->position(), 0);

    manager().loopSound("Boom");
    playToEnd(*boom);
    EXPECT_TRUE(boom->playing()) << "a looping sound plays again";
    // The four starts are the first play at 0, the resumption at 300, the start by loopSound() and
    // the repeat after that playback was finished. The repeat begins at 0, not at the earlier
    // pause position.
    EXPECT_EQ(plays("Boom").size(), 4u);
    EXPECT_EQ(plays("Boom").back().startMs, 0);
}

TEST_F(SoundManagerTest, MuteRemembersTheVolume) {
    manager().addSound(sound("Click"), 0.7);
    auto click = manager().getSound("Click");
    click->setMute(true);
    EXPECT_DOUBLE_EQ(click->volume(), 0);
    click->setMute(false);
    EXPECT_DOUBLE_EQ(click->volume(), 0.7);

    click->setMute(true);
    // Setting a volume while muted replaces the remembered one, so unmuting brings 0.4 and not the
    // 0.7 from before.
    click->setVolume(0.4);
    EXPECT_DOUBLE_EQ(click->volume(), 0) << "while muted a volume is only kept";
    click->setMute(false);
    EXPECT_DOUBLE_EQ(click->volume(), 0.4);

    // Values below 0, above 1 and not-a-number are ignored and the last good volume stays. NaN
    // needs its own care, because both v < 0 and v > 1 are false for it.
    for (double invalid : {-0.1, 1.5, std::nan("")})
        click->setVolume(invalid);
    EXPECT_DOUBLE_EQ(click->volume(), 0.4);
}

TEST_F(SoundManagerTest, SoundsOffMutesEveryEffectAndWhatIsPlayedAfterwards) {
    manager().addSound(sound("Click"), 0.9);
    manager().addSound(sound("Hover"), 0.5);
    // The switch acts in two ways: it mutes the effects already registered, and it holds for
    // playbacks started later, as Hover shows.
    manager().set_sounds_on(false);
    EXPECT_DOUBLE_EQ(manager().getSound("Click")->volume(), 0);
    manager().playSound("Hover");
    // The channel is checked as well as the sound, because the channel's transform is what is
    // heard. The playback does start, at volume 0, so it can become audible later without being
    // restarted.
    EXPECT_DOUBLE_EQ(manager().getSound("Hover")->channel()->soundTransform().volume, 0) << "silent";
    manager().unMuteSounds();
    EXPECT_DOUBLE_EQ(manager().getSound("Hover")->volume(), 0) << "unmuting waits for sounds_on";
    // Each effect returns to its own volume, 0.9 and 0.5, not to a common one. The Hover playback
    // that began silently is raised while it is still running.
    manager().set_sounds_on(true);
    EXPECT_DOUBLE_EQ(manager().getSound("Click")->volume(), 0.9);
    EXPECT_DOUBLE_EQ(manager().getSound("Hover")->channel()->soundTransform().volume, 0.5);
}

TEST_F(SoundManagerTest, MusicSwitchesOnlyToAnotherRegisteredMusicAndFollowsMusicOn) {
    manager().addMusic(sound("ThemeMusic"), 0.3);
    manager().addMusic(sound("CalmMusic"));
    EXPECT_TRUE(manager().getMusic("ThemeMusic")->loop());
    EXPECT_FALSE(manager().isRegistered("ThemeMusic")) << "music is not an effect";

    manager().setMusic("ThemeMusic");
    // Choosing the current music again or a name that was never registered changes nothing. The
    // single start record at 0.3 proves that the theme was neither restarted nor stopped.
    manager().setMusic("ThemeMusic");
    manager().setMusic("Nothing");
    EXPECT_EQ(manager().music(), "ThemeMusic");
    EXPECT_EQ(startVolumes("ThemeMusic"), (std::vector<double>{0.3}));

    manager().set_music_on(false);
    // Music being off does not block the switch: the old theme stops and the new one runs muted,
    // so the right music is already under way when the switch is turned on again.
    manager().setMusic("CalmMusic");
    EXPECT_FALSE(manager().getMusic("ThemeMusic")->playing());
    EXPECT_TRUE(manager().getMusic("CalmMusic")->mute()) << "started muted while music is off";
    // The current music is muted here, so the 0.6 is kept and takes effect when music_on returns.
    manager().changeMusicVolume(0.6);
    manager().set_music_on(true);
    EXPECT_DOUBLE_EQ(manager().getMusic("CalmMusic")->volume(), 0.6);

    manager().addSound(sound("Boom"));
    manager().playSound("Boom");
    manager().stopAllSounds();
    EXPECT_FALSE(manager().getSound("Boom")->playing());
    EXPECT_TRUE(manager().getMusic("CalmMusic")->playing()) << "stopping the effects leaves the music";
}

TEST_F(SoundManagerTest, UnregisteredSoundsWarnUnlessWarningsAreOff) {
    test::LogCapture log;
    manager().playSound("Nope");
    manager().removeWarning();
    manager().playSound("Nope");
    manager().resumeWarning();
    // Looping an unregistered name gives the same text as playing one. Three attempts yield two
    // lines, since the middle one falls between removeWarning() and resumeWarning().
    manager().loopSound("Nope");
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "[SoundManager] Warning: Attempted to play an unregistered sound \"Nope\"",
                               "[SoundManager] Warning: Attempted to play an unregistered sound \"Nope\""}));
}

class GameSounds : public SoundLoader {
    TAV_CLASS(GameSounds, tav::fw::SoundLoader, "tests")

  public:
    GameSounds() {
        // The list mixes what the loader must sort out: names with Music in them end up as music,
        // the others as effects. The null sound is passed over without stopping the entries after
        // it, and an entry with no volume gets the default, which is 1 for Hover.
        list = {{std::make_shared<Sound>("Music"), 0.4},
                {std::make_shared<Sound>("ThemeMusic"), std::nullopt},
                {nullptr, 0.5},
                {std::make_shared<Sound>("Click"), 0.2},
                {std::make_shared<Sound>("Hover"), std::nullopt}};
    }
};

TEST_F(SoundManagerTest, ALoaderRegistersItsListWhenCreated) {
    auto loader = Entity::make<GameSounds>();
    // Being added to the stage does not register anything yet. The loader does its work when it is
    // created, which happens in the next frame.
    stage().addChild(loader);
    EXPECT_FALSE(manager().isRegistered("Click")) << "not before its creation";
    frames(1);
    EXPECT_EQ(manager().music(), "Music") << "the one named Music starts at once";
    EXPECT_TRUE(manager().getMusic("Music")->playing());
    EXPECT_DOUBLE_EQ(manager().getMusic("Music")->volume(), 0.4);
    ASSERT_TRUE(manager().getMusic("ThemeMusic"));
    // ThemeMusic is registered but stays silent, as one music plays at a time and the entry named
    // Music has been chosen.
    EXPECT_FALSE(manager().getMusic("ThemeMusic")->playing());
    EXPECT_DOUBLE_EQ(manager().getSound("Click")->volume(), 0.2);
    EXPECT_DOUBLE_EQ(manager().getSound("Hover")->volume(), 1);
}

TEST(SoundManagerMisuse, ConstructionOutsideTheAccessorAndAPlainLoaderAreFatal) {
    test::FatalErrorCapture fatal;
    // The whole message is compared here, so any change to its wording or code breaks this check.
    // The abstract loader below is matched on a part of its message.
    EXPECT_EQ(fatal.fatalMessage([] { SoundManager direct; }),
              ">>> Error [Type: Internal] [Code: 2] Class \"framework.sound::SoundManager\" implements "
              "singleton and thus cannot be directly instantiated.");
    EXPECT_NE(fatal.fatalMessage([] { Entity::make<SoundLoader>(); })
                  .find("[Code: 1] Class \"framework.sound::SoundLoader\" is abstract"),
              std::string::npos);
}

} // namespace
} // namespace tav::fw
