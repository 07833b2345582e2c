// The page side of the Web Audio backend: calls into js/sound.js (linked with --js-library). Browser
// build only. Playback ids travel as doubles, which hold every id a run can reach exactly.
#include "platform/media/WebAudioSoundSystem.h"

extern "C" {
void tav_sound_init();
void tav_sound_load(const char* name, const std::uint8_t* bytes, std::size_t size);
void tav_sound_start(double id, const char* name, double startMs, int loops, double volume);
void tav_sound_set_volume(double id, double volume);
void tav_sound_stop(double id);
void tav_sound_stop_all();
void tav_sound_ended(double id);
}

namespace tav {

namespace {

class PageAudioOutput final : public WebAudioOutput {
  public:
    PageAudioOutput() { tav_sound_init(); }

    void load(const std::string& name, std::vector<std::uint8_t> bytes) override {
        tav_sound_load(name.c_str(), bytes.data(), bytes.size()); // the page copies the bytes
    }
    void start(PlaybackId id, const std::string& name, double startMs, int loops, double volume) override {
        tav_sound_start(static_cast<double>(id), name.c_str(), startMs, loops, volume);
    }
    void setVolume(PlaybackId id, double volume) override {
        tav_sound_set_volume(static_cast<double>(id), volume);
    }
    void stop(PlaybackId id) override { tav_sound_stop(static_cast<double>(id)); }
    void stopAll() override { tav_sound_stop_all(); }
    void ended(PlaybackId id) override { tav_sound_ended(static_cast<double>(id)); }
};

} // namespace

std::unique_ptr<WebAudioOutput> makePageAudioOutput() {
    return std::make_unique<PageAudioOutput>();
}

} // namespace tav
