#include "platform/media/SilentSoundSystem.h"

#include "BuildSettings.h"
#include "platform/Runtime.h"

namespace tav {

SilentSoundSystem::SilentSoundSystem(std::string assetsDir, Recording recording)
    : _playbacks(assetsDir.empty() ? std::string(settings::ASSET_DIR) : std::move(assetsDir)),
      _recording(recording) {}

double SilentSoundSystem::soundLength(const std::string& name) { return _playbacks.length(name).value_or(0); }

void SilentSoundSystem::record(SoundRecord r) {
    if (_recording == Recording::Off) return;
    r.atMs = getTimer();
    _records.push_back(std::move(r));
}

const std::string& SilentSoundSystem::nameOf(PlaybackId id) const {
    static const std::string none;
    auto it = _names.find(id);
    return it == _names.end() ? none : it->second;
}

bool SilentSoundSystem::startPlayback(PlaybackId id, const PlayRequest& request) {
    const bool started = _playbacks.start(id, request, getTimer());
    if (started && _recording == Recording::On) _names[id] = request.name;
    SoundRecord r;
    r.kind = SoundRecord::Kind::Play;
    r.id = id;
    r.name = request.name;
    r.startMs = request.startMs;
    r.loops = request.loops;
    r.volume = request.volume;
    r.found = started;
    record(std::move(r));
    return started;
}

void SilentSoundSystem::setPlaybackVolume(PlaybackId id, double volume) {
    SoundRecord r;
    r.kind = SoundRecord::Kind::Volume;
    r.id = id;
    r.name = nameOf(id);
    r.volume = volume;
    record(std::move(r));
}

double SilentSoundSystem::playbackPosition(PlaybackId id) { return _playbacks.position(id, getTimer()); }

void SilentSoundSystem::stopPlayback(PlaybackId id) {
    _playbacks.stop(id);
    SoundRecord r;
    r.kind = SoundRecord::Kind::Stop;
    r.id = id;
    r.name = nameOf(id);
    record(std::move(r));
    _names.erase(id);
}

void SilentSoundSystem::stopAllPlaybacks() {
    _playbacks.stopAll();
    SoundRecord r;
    r.kind = SoundRecord::Kind::StopAll;
    record(std::move(r));
    _names.clear();
}

void SilentSoundSystem::collectEnded(std::vector<PlaybackId>& ended) {
    const std::size_t first = ended.size();
    _playbacks.collectEnded(getTimer(), ended);
    for (std::size_t i = first; i < ended.size(); ++i) {
        SoundRecord r;
        r.kind = SoundRecord::Kind::End;
        r.id = ended[i];
        r.name = nameOf(ended[i]);
        record(std::move(r));
        _names.erase(ended[i]);
    }
}

} // namespace tav
