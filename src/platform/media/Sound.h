#pragma once
// What the game plays: library sounds by name, on the sound service of the current runtime.
#include "platform/media/PlaybackTiming.h"
#include "platform/media/SoundChannel.h"

#include <memory>
#include <optional>
#include <string>

namespace tav {

class Runtime;
class SoundSystem;

/// A library sound, found by its name in the asset folder (sounds/NAME.ogg or sounds/NAME.wav). Making one
/// loads nothing; each play() starts a new playback that overlaps those already running.
class Sound {
  public:
    explicit Sound(std::string name) : _name(std::move(name)) {}
    virtual ~Sound() = default;

    const std::string& name() const { return _name; }
    /// Length in ms; 0 when the sound cannot be loaded.
    double length() const;
    /// Plays from `startMs`, going back to `startMs` `loops` times (0 plays once, LOOP_FOREVER for ever), at
    /// the transform's volume (full volume without one). Never null: a sound that cannot be played gives
    /// a silent channel that never ends.
    std::shared_ptr<SoundChannel> play(double startMs = 0, int loops = 0,
                                       std::optional<SoundTransform> transform = std::nullopt) const;

  private:
    std::string _name;
};

/// Stops every sound playing on the current runtime, music and effects; none of them sends its end event.
void stopAllSounds();

/// The sound service of the current runtime. When the host installed none, the silent backend is put in
/// its place; either way the runtime delivers the ends of playbacks in its pollers from then on. Without
/// any runtime, a silent service of the process answers.
SoundSystem& soundSystem();

/// Puts `system` into the runtime's sound slot and has the runtime deliver its ends.
void installSoundSystem(Runtime& runtime, std::shared_ptr<SoundSystem> system);

} // namespace tav
