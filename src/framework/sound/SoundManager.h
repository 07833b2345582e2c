#pragma once
// The framework's one sound manager: effects and one looping music, played by name.
#include "framework/sound/ExtSound.h"
#include "framework/util/BaseSingleton.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace tav::fw {

/// Sounds are registered under their names (a library sound's name) as effects or as music, and played
/// through the platform's sound service, so headless runs record them. A volume of -1 (any value outside
/// 0 to 1) means: keep the sound's own volume.
///
/// Made on the first use of `singleton()`; constructing it any other way is the fatal ErrorSingleton.
class SoundManager : public BaseSingleton {
    TAV_OBJECT_CLASS(SoundManager, tav::fw::BaseSingleton, "framework.sound")

  public:
    static SoundManager& singleton();

    /// Wraps the sound as an effect at the volume (an invalid one leaves 1), replacing an effect of the
    /// same name; false for no sound.
    bool addSound(std::shared_ptr<const Sound> sound, double volume = 1);
    /// The same in the music table; music always loops.
    bool addMusic(std::shared_ptr<const Sound> sound, double volume = -1);

    /// The current music's name ("" for none).
    const std::string& music() const { return _music; }
    /// Switches to a registered music other than the current one: stops the current, plays the new one
    /// (muted when music is off). Other names change nothing.
    void setMusic(const std::string& name);
    bool music_on() const { return _music_on; }
    void set_music_on(bool value);
    bool sounds_on() const { return _sounds_on; }
    void set_sounds_on(bool value);

    /// Plays a registered effect once (loopSound: looping), muted when effects are off. An unregistered name
    /// writes a warning while warnings are on.
    void playSound(const std::string& name, double volume = -1, bool overlap = false);
    void loopSound(const std::string& name, double volume = -1, bool overlap = false);

    /// About effects only.
    bool isRegistered(const std::string& name) const;
    std::shared_ptr<ExtSound> getSound(const std::string& name) const;
    /// The registered music of that name, or null.
    std::shared_ptr<ExtSound> getMusic(const std::string& name) const;

    /// Stops every effect (not the music).
    void stopAllSounds();
    /// Mutes every effect, leaving sounds_on as it is; unMuteSounds unmutes them only while sounds_on.
    void muteSounds();
    void unMuteSounds();
    /// The same for the current music, with music_on.
    void muteMusic();
    void unMuteMusic();
    void changeMusicVolume(double volume);

    /// Turns the unregistered-sound warning off, keeping the present mode; resumeWarning puts it back.
    void removeWarning();
    void resumeWarning();

    /// Forgets every sound and returns to the first state (no music, music and effects on, warnings on). For
    /// hosts that start a new game in one process, and for tests.
    void reset();

    /// Made only by singleton(); public for std::make_shared.
    SoundManager();

  private:
    void play(const std::string& name, double volume, bool loop, bool overlap);
    std::shared_ptr<ExtSound> currentMusic() const;

    std::map<std::string, std::shared_ptr<ExtSound>, std::less<>> _effects;
    std::map<std::string, std::shared_ptr<ExtSound>, std::less<>> _musicTable;
    std::string _music;
    bool _music_on = true;
    bool _sounds_on = true;
    bool _warning = true;
    bool _previous_warning = true;
};

} // namespace tav::fw
