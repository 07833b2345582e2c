#pragma once
// The sound backend of the browser: the page's Web Audio plays the library's sounds, while the game clock
// keeps their time, so that positions and end events follow the same rules as every other backend.
#include "platform/media/SimulatedPlaybacks.h"
#include "platform/media/SoundSystem.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace tav {

/// What the page's audio does for the backend (js/sound.js in the browser). Every call returns at once:
/// decoding and the audio context's start happen in the page, later.
class WebAudioOutput {
  public:
    virtual ~WebAudioOutput();
    /// Hands over the bytes of a sound file (Ogg Vorbis or WAV) to decode; called once per sound.
    virtual void load(const std::string& name, std::vector<std::uint8_t> bytes) = 0;
    /// Plays a loaded sound as soon as it is decoded and the page's audio runs, from where the playback
    /// would stand by then.
    virtual void start(PlaybackId id, const std::string& name, double startMs, int loops, double volume) = 0;
    virtual void setVolume(PlaybackId id, double volume) = 0;
    virtual void stop(PlaybackId id) = 0;
    virtual void stopAll() = 0;
    /// The playback's time is up on the game clock: a sound still playing finishes by itself, one that
    /// never started (no touch yet, or still decoding) is dropped.
    virtual void ended(PlaybackId id) = 0;
};

/// Playbacks end when their length has passed on the runtime's clock (SimulatedPlaybacks), as the mixer
/// backend's do without a device. In a page that is the only sound rule that holds: browsers keep the
/// audio context suspended until the player first touches the page, and decoding takes a moment, yet the
/// game must go on and a replayed input script must end the same way as in a headless run.
class WebAudioSoundSystem : public SoundSystem {
  public:
    /// `assetsDir` holds sounds/ (in the page's file system); empty: the build's asset folder.
    WebAudioSoundSystem(std::unique_ptr<WebAudioOutput> output, std::string assetsDir = {});
    ~WebAudioSoundSystem() override;

    double soundLength(const std::string& name) override;

  protected:
    bool startPlayback(PlaybackId id, const PlayRequest& request) override;
    void setPlaybackVolume(PlaybackId id, double volume) override;
    double playbackPosition(PlaybackId id) override;
    void stopPlayback(PlaybackId id) override;
    void stopAllPlaybacks() override;
    void collectEnded(std::vector<PlaybackId>& ended) override;

  private:
    /// Whether the page has the sound's bytes; reads and hands them over the first time.
    bool loaded(const std::string& name);

    std::unique_ptr<WebAudioOutput> _output;
    std::string _assetsDir;
    SimulatedPlaybacks _timing;
    std::unordered_set<std::string> _handedOver;
    std::unordered_set<std::string> _unreadable;
};

/// The page's Web Audio (js/sound.js); only in the browser build. Creates the page's audio context, which
/// starts suspended and runs from the player's first touch, click or key.
std::unique_ptr<WebAudioOutput> makePageAudioOutput();

} // namespace tav
