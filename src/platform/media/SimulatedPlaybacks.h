#pragma once
// Playbacks that make no sound but keep time: each ends when its length (read from the sound file's
// headers) has passed on the runtime's clock. The silent backend is built on it, and the mixer backend
// falls back to it when there is no audio device.
#include "platform/media/PlaybackTiming.h"
#include "platform/media/SoundSystem.h"

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace tav {

class SimulatedPlaybacks {
  public:
    explicit SimulatedPlaybacks(std::string assetsDir) : _assetsDir(std::move(assetsDir)) {}

    /// Length of the named sound from its file; none, after one debug-log line naming it, when the file is
    /// missing or unreadable (asked again, it stays none without another line).
    std::optional<double> length(const std::string& name);
    /// Gives the sound a length without a file (tests), replacing what the file said.
    void setLength(const std::string& name, double ms) { _lengths[name] = ms; }

    /// False when the sound has no length (missing file): such a playback is silent and never ends.
    bool start(PlaybackId id, const PlayRequest& request, std::int64_t nowMs);
    double position(PlaybackId id, std::int64_t nowMs) const;
    void stop(PlaybackId id);
    void stopAll();
    /// Ends the playback as if it had reached its end; it is reported by the next collectEnded().
    void finish(PlaybackId id);
    /// Moves out the playbacks that have ended by `nowMs`: finished ones first, then by end time.
    void collectEnded(std::int64_t nowMs, std::vector<PlaybackId>& ended);
    bool isPlaying(PlaybackId id) const { return _playing.count(id) != 0; }
    std::vector<PlaybackId> playing() const;

  private:
    std::string _assetsDir;
    std::unordered_map<std::string, std::optional<double>> _lengths;
    std::map<PlaybackId, PlaybackTiming> _playing;
    std::vector<PlaybackId> _finished;
};

} // namespace tav
