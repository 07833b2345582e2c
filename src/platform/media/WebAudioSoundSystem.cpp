/*
 * Plays sounds on the page while the playback table keeps their time. A start goes to the table
 * first and to the output second, so a sound with a known length but unreadable bytes still has a
 * position and an end. Bytes are handed over at a sound's first start, and two name sets remember
 * the outcome, so no name is tried twice.
 */
#include "platform/media/WebAudioSoundSystem.h"

#include "BuildSettings.h"
#include "platform/Runtime.h"
#include "platform/io/DebugLog.h"
#include "platform/media/SoundFile.h"

#include <fstream>
#include <iterator>

namespace tav {

WebAudioOutput::~WebAudioOutput() = default;

namespace {
std::string assetFolderOr(std::string dir) {
    return dir.empty() ? std::string(settings::ASSET_DIR) : std::move(dir);
}
} // namespace

// The timing table is built from the member, because the parameter has been moved from by then;
// _assetsDir must stay declared before _timing.
WebAudioSoundSystem::WebAudioSoundSystem(std::unique_ptr<WebAudioOutput> output, std::string assetsDir)
    : _output(std::move(output)), _assetsDir(assetFolderOr(std::move(assetsDir))), _timing(_assetsDir) {}

WebAudioSoundSystem::~WebAudioSoundSystem() {
    _output->stopAll();
}

double WebAudioSoundSystem::soundLength(const std::string& name) {
    return _timing.length(name).value_or(0);
}

bool WebAudioSoundSystem::loaded(const std::string& name) {
    if (_handedOver.count(name)) return true;
    if (_unreadable.count(name)) return false;
    const std::string file = findSoundFile(_assetsDir, name);
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // An empty path or an empty file counts as unreadable too. Remembering the name keeps later
    // starts from repeating the error line.
    if (file.empty() || in.bad() || bytes.empty()) {
        reportFailure(Severity::Error, "sound", "cannot read the sound file " + file + "; it stays silent");
        _unreadable.insert(name);
        return false;
    }
    _output->load(name, std::move(bytes));
    _handedOver.insert(name);
    return true;
}

bool WebAudioSoundSystem::startPlayback(PlaybackId id, const PlayRequest& request) {
    // A sound without a length (no file, broken headers) is silent and never ends, as on every backend.
    if (!_timing.start(id, request, getTimer())) return false;
    // One whose bytes cannot be read keeps time silently, so that its end still arrives.
    if (loaded(request.name))
        _output->start(id, request.name, request.startMs, request.loops, request.volume);
    return true;
}

void WebAudioSoundSystem::setPlaybackVolume(PlaybackId id, double volume) {
    if (_timing.isPlaying(id)) _output->setVolume(id, volume);
}

double WebAudioSoundSystem::playbackPosition(PlaybackId id) {
    return _timing.position(id, getTimer());
}

void WebAudioSoundSystem::stopPlayback(PlaybackId id) {
    _timing.stop(id);
    _output->stop(id);
}

void WebAudioSoundSystem::stopAllPlaybacks() {
    _timing.stopAll();
    _output->stopAll();
}

void WebAudioSoundSystem::collectEnded(std::vector<PlaybackId>& ended) {
    // The caller's list may already hold ids. With two in it, the loop begins at index 2 and tells
    // the output only about those just added.
    const std::size_t first = ended.size();
    _timing.collectEnded(getTimer(), ended);
    for (std::size_t i = first; i < ended.size(); ++i)
        _output->ended(ended[i]);
}

} // namespace tav
