/*
 * Runs simulated playbacks instead of making sound and, while recording is on, lists what was
 * asked of it with the time. Questions about time go to _playbacks with getTimer() as the clock.
 * Later calls carry just an id, so the name is kept from the start of a playback until it stops or
 * ends, and a record must copy it before it is erased.
 */
#include "platform/media/SilentSoundSystem.h"

#include "BuildSettings.h"
#include "platform/Runtime.h"

namespace tav {

SilentSoundSystem::SilentSoundSystem(std::string assetsDir, Recording recording)
    : _playbacks(assetsDir.empty() ? std::string(settings::ASSET_DIR) : std::move(assetsDir)),
      _recording(recording) {}

double SilentSoundSystem::soundLength(const std::string& name) {
    return _playbacks.length(name).value_or(0);
}

void SilentSoundSystem::record(SoundRecord r) {
    if (_recording == Recording::Off) return;
    r.atMs = getTimer();
    _records.push_back(std::move(r));
}

// The empty string is static because a reference to it is returned. It answers for sounds that did
// not start and whenever recording is off, since _names is filled in neither case.
const std::string& SilentSoundSystem::nameOf(PlaybackId id) const {
    static const std::string none;
    auto it = _names.find(id);
    return it == _names.end() ? none : it->second;
}

bool SilentSoundSystem::startPlayback(PlaybackId id, const PlayRequest& request) {
    const bool started = _playbacks.start(id, request, getTimer());
    if (started && _recording == Recording::On) _names[id] = request.name;
    // Recorded whether or not the playback started; found tells the two apart.
    record({.kind = SoundRecord::Kind::Play,
            .id = id,
            .name = request.name,
            .startMs = request.startMs,
            .loops = request.loops,
            .volume = request.volume,
            .found = started});
    return started;
}

void SilentSoundSystem::setPlaybackVolume(PlaybackId id, double volume) {
    record({.kind = SoundRecord::Kind::Volume, .id = id, .name = nameOf(id), .volume = volume});
}

double SilentSoundSystem::playbackPosition(PlaybackId id) {
    return _playbacks.position(id, getTimer());
}

void SilentSoundSystem::stopPlayback(PlaybackId id) {
    _playbacks.stop(id);
    record({.kind = SoundRecord::Kind::Stop, .id = id, .name = nameOf(id)});
    _names.erase(id);
}

void SilentSoundSystem::stopAllPlaybacks() {
    _playbacks.stopAll();
    record({.kind = SoundRecord::Kind::StopAll, .id = 0, .name = {}});
    _names.clear();
}

void SilentSoundSystem::collectEnded(std::vector<PlaybackId>& ended) {
    // The caller's vector may already hold ids, so just those appended by this call are recorded.
    const std::size_t first = ended.size();
    _playbacks.collectEnded(getTimer(), ended);
    for (std::size_t i = first; i < ended.size(); ++i) {
        record({.kind = SoundRecord::Kind::End, .id = ended[i], .name = nameOf(ended[i])});
        _names.erase(ended[i]);
    }
}

} // namespace tav
