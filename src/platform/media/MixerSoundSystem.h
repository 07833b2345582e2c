#pragma once
// The sound backend of the desktop: SDL_mixer, one mixer channel per playback, channels added as needed.
#include "platform/media/SoundSystem.h"

#include <memory>
#include <string>

namespace tav {

/// Opens the audio device on first use. Without one (no device, no driver, or another instance holding
/// the mixer) it writes one debug-log line and goes on without sound, keeping time like the silent backend
/// so that ends still arrive. Ends of playbacks come from SDL_mixer's audio thread into a locked queue and
/// are handed to the game thread by deliverEnds().
class MixerSoundSystem : public SoundSystem {
  public:
    /// `assetsDir` holds sounds/; empty: the build's asset folder.
    explicit MixerSoundSystem(std::string assetsDir = {});
    ~MixerSoundSystem() override;

    double soundLength(const std::string& name) override;
    /// Opens the device now if it is not yet open; true when sound is really played.
    bool openDevice();
    /// Mixer channels allocated so far.
    int channelCount() const;
    /// Whether a mixer backend of this process has tried to open SDL_mixer. The program does not link it:
    /// the first openDevice() opens it, so a game that never plays sound never maps it.
    static bool libraryOpened();

  protected:
    bool startPlayback(PlaybackId id, const PlayRequest& request) override;
    void setPlaybackVolume(PlaybackId id, double volume) override;
    double playbackPosition(PlaybackId id) override;
    void stopPlayback(PlaybackId id) override;
    void stopAllPlaybacks() override;
    void collectEnded(std::vector<PlaybackId>& ended) override;

  private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace tav
