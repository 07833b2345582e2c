#pragma once
// One playback of a sound: its volume, its position, stopping it, and the event at its end.
#include "platform/events/EventDispatcher.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tav {

class SoundSystem;

/// Settings applied to a playback. Volume runs from 0 (silent) to 1 (full).
struct SoundTransform {
    double volume = 1;
};

using PlaybackId = std::uint64_t;

/// A running (or finished) playback. Sends SOUND_COMPLETE, on the game thread, when it plays to its end;
/// a stopped playback sends nothing. The sound system keeps a channel alive while it plays, so dropping
/// the last reference to it does not cut the sound off.
class SoundChannel : public EventDispatcher {
  public:
    static constexpr const char* SOUND_COMPLETE = "soundComplete";

    SoundChannel(std::weak_ptr<SoundSystem> system, PlaybackId id, std::string soundName, double startMs,
                 double volume);

    PlaybackId id() const { return _id; }
    const std::string& soundName() const { return _soundName; }
    /// True until the playback ends or is stopped; false from the start for a sound that cannot play.
    bool isPlaying() const { return _playing; }

    SoundTransform soundTransform() const { return _transform; }
    /// Applies the volume to the playback at once. Values outside 0..1 are clamped; NaN is ignored.
    void setSoundTransform(const SoundTransform& transform);
    /// Position inside the sound in ms; where it stood when it ended or was stopped.
    double position() const;
    /// Stops the playback; no SOUND_COMPLETE follows. Stopping again does nothing more.
    void stop();

  private:
    friend class SoundSystem;
    /// Called by the system when the playback ends or is stopped, with the position it reached.
    void finished(double position);

    std::weak_ptr<SoundSystem> _system;
    PlaybackId _id;
    std::string _soundName;
    SoundTransform _transform;
    double _finalPosition;
    bool _playing = false;
};

} // namespace tav
