#pragma once
// The sound backend of headless runs and tests: plays nothing, keeps time, and records every call.
#include "platform/media/SimulatedPlaybacks.h"
#include "platform/media/SoundSystem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tav {

/// One call the game made on the sound service, as the silent backend saw it.
struct SoundRecord {
    enum class Kind { Play, Volume, Stop, StopAll, End };
    Kind kind = Kind::Play;
    PlaybackId id = 0;     ///< 0 for StopAll
    std::string name;      ///< the sound's name (empty for StopAll)
    double startMs = 0;    ///< Play
    int loops = 0;         ///< Play
    double volume = 1;     ///< Play and Volume
    std::int64_t atMs = 0; ///< the runtime clock when it happened
    bool found = true;     ///< Play: whether the sound's file was there

    friend bool operator==(const SoundRecord&, const SoundRecord&) = default;
};

/// Playbacks end when their length has passed on the current runtime's clock (getTimer()), or when a test
/// calls finish(); the end event then comes through the runtime's poller like a real one.
class SilentSoundSystem : public SoundSystem {
  public:
    enum class Recording { On, Off };

    /// `assetsDir` holds sounds/; empty: the build's asset folder.
    explicit SilentSoundSystem(std::string assetsDir = {}, Recording recording = Recording::On);

    double soundLength(const std::string& name) override;
    /// Gives a sound a length without a file.
    void setSoundLength(const std::string& name, double ms) { _playbacks.setLength(name, ms); }
    /// Ends the playback as if it had played to its end; SOUND_COMPLETE follows at the next delivery.
    void finish(PlaybackId id) { _playbacks.finish(id); }

    const std::vector<SoundRecord>& records() const { return _records; }
    void clearRecords() { _records.clear(); }
    /// Ids of the playbacks running now, oldest first.
    std::vector<PlaybackId> playingIds() const { return _playbacks.playing(); }

  protected:
    bool startPlayback(PlaybackId id, const PlayRequest& request) override;
    void setPlaybackVolume(PlaybackId id, double volume) override;
    double playbackPosition(PlaybackId id) override;
    void stopPlayback(PlaybackId id) override;
    void stopAllPlaybacks() override;
    void collectEnded(std::vector<PlaybackId>& ended) override;

  private:
    void record(SoundRecord r);
    const std::string& nameOf(PlaybackId id) const;

    SimulatedPlaybacks _playbacks;
    Recording _recording;
    std::vector<SoundRecord> _records;
    std::unordered_map<PlaybackId, std::string> _names;
};

} // namespace tav
