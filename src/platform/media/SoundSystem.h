#pragma once
// The sound service: plays library sounds by name on channels, stops them, and delivers their ends on the
// game thread. A backend (the SDL_mixer one, or the silent one for headless runs and tests) supplies the
// playing itself through the protected hooks.
#include "platform/media/PlaybackTiming.h"
#include "platform/media/SoundChannel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace tav {

class Runtime;

/// What a backend is asked to start.
struct PlayRequest {
    std::string name;
    double startMs = 0;
    int loops = 0; ///< times to go back to startMs; LOOP_FOREVER loops for ever
    double volume = 1;
};

/// Owned through a shared_ptr (channels keep a weak reference back). Everything here runs on the game
/// thread; backends whose playbacks end on another thread hand the ends over in collectEnded().
class SoundSystem : public std::enable_shared_from_this<SoundSystem> {
  public:
    SoundSystem() = default;
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;
    virtual ~SoundSystem();

    /// Starts the library sound `name`. Never null: a sound that cannot be played gives a channel that is
    /// silent, not playing, and never ends. Several playbacks of one sound overlap freely.
    std::shared_ptr<SoundChannel> play(const PlayRequest& request);
    /// Stops every playback at once; none of them sends its end event.
    void stopAll();
    /// Length of the library sound in ms; 0 when it cannot be loaded.
    virtual double soundLength(const std::string& name) = 0;

    /// Sends SOUND_COMPLETE to each playback that ended since the last call (the ends known when the call
    /// starts; ends that arrive while listeners run wait for the next call).
    void deliverEnds();
    /// Makes `runtime` deliver the ends in its pollers (step 3 of the tick). Attaching again to the same
    /// runtime does nothing.
    void attach(Runtime& runtime);
    Runtime* attachedRuntime() const { return _runtime; }

    /// Playbacks running now.
    std::size_t playingCount() const { return _playing.size(); }

    /// From now on, keeps the name of every sound asked to play, in order, for an input script's checks.
    /// Off until asked, so a long game does not grow a list nobody reads.
    void keepStartedNames() { _keepStartedNames = true; }
    /// The names kept since keepStartedNames(); null when they are not kept.
    const std::vector<std::string>* startedNames() const {
        return _keepStartedNames ? &_startedNames : nullptr;
    }

  protected:
    friend class SoundChannel;

    /// Starts playback `id`; false when the sound cannot be played (the backend has logged why).
    virtual bool startPlayback(PlaybackId id, const PlayRequest& request) = 0;
    virtual void setPlaybackVolume(PlaybackId id, double volume) = 0;
    /// Position of a running playback in ms.
    virtual double playbackPosition(PlaybackId id) = 0;
    /// Stops one playback; it must not be reported by collectEnded() afterwards.
    virtual void stopPlayback(PlaybackId id) = 0;
    virtual void stopAllPlaybacks() = 0;
    /// Appends, in the order they ended, the playbacks that ended by themselves since the last call.
    virtual void collectEnded(std::vector<PlaybackId>& ended) = 0;

  private:
    void stopOne(SoundChannel& channel);

    std::unordered_map<PlaybackId, std::shared_ptr<SoundChannel>> _playing;
    PlaybackId _nextId = 1;
    Runtime* _runtime = nullptr;
    bool _keepStartedNames = false;
    std::vector<std::string> _startedNames;
};

} // namespace tav
