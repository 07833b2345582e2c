#pragma once
// One registered sound of the sound manager: the platform's play-once sound with volume, looping,
// overlap, pause and mute on top.
#include "framework/core/Object.h"
#include "platform/media/Sound.h"
#include "platform/media/SoundChannel.h"

#include <memory>
#include <optional>

namespace tav::fw {

/// Plays one library sound and tracks its newest playback.
///
/// Properties given to `play` last for that one playback: they are remembered with the values they
/// replaced, and `stop` (also the implicit one when a running sound is played again without overlap, and
/// the end of a playback that does not loop) puts those back. A looping sound plays again from 0 when a
/// playback ends. With `overlap`, an earlier playback runs on to its end untracked: pause and stop act on
/// the newest one only.
class ExtSound : public Object {
    TAV_OBJECT_CLASS(ExtSound, tav::fw::Object, "framework.sound")

  public:
    /// What one `play` may change; an entry left empty, or invalid (a volume outside 0 to 1), changes
    /// nothing.
    struct Properties {
        std::optional<double> volume;
        std::optional<bool> loop;
        std::optional<bool> overlap;
    };

    explicit ExtSound(std::shared_ptr<const Sound> sound);
    ~ExtSound() override;
    ExtSound(const ExtSound&) = delete;
    ExtSound& operator=(const ExtSound&) = delete;

    const std::string& name() const { return _sound->name(); }

    void play(const std::optional<Properties>& properties = std::nullopt);
    /// Stops the playback and keeps its position: the next play resumes there.
    void pause();
    /// Stops the playback, goes back to 0 and puts back the properties the last play replaced.
    void stop();

    bool loop() const { return _loop; }
    void setLoop(bool v) { _loop = v; }
    bool overlap() const { return _overlap; }
    void setOverlap(bool v) { _overlap = v; }
    /// 0 while muted.
    double volume() const { return _volume; }
    /// Ignores values outside 0 to 1 (and NaN). While muted a non-zero value is only kept for unmuting.
    void setVolume(double v);
    bool mute() const { return _mute; }
    /// Muting sets the volume to 0, keeping the present one; unmuting returns to it.
    void setMute(bool v);
    bool playing() const { return _playing; }
    bool paused() const { return _paused; }
    /// Where the next play starts, in ms.
    double position() const { return _position; }
    /// The newest playback, or null before the first play.
    const std::shared_ptr<SoundChannel>& channel() const { return _channel; }

  private:
    void onComplete(Event& e);
    void detachChannel();
    void restoreRemembered();

    std::shared_ptr<const Sound> _sound;
    double _position = 0;
    std::shared_ptr<SoundChannel> _channel;
    bool _loop = false;
    double _volume = 1;
    double _unmute_volume = 1;
    bool _playing = false;
    bool _paused = false;
    bool _overlap = false;
    bool _mute = false;
    Properties _remembered;
    bool _loop_restart = false;
    /// Applied to every new playback.
    SoundTransform _transform{1};
};

} // namespace tav::fw
