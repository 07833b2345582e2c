/*
 * Keeps a start time and a length for each playback and works out its state when asked; no timer
 * runs. A playback leaves _playing by being stopped or through collectEnded, which reports it
 * once, while finish just queues an id for that call.
 */
#include "platform/media/SimulatedPlaybacks.h"

#include "platform/io/DebugLog.h"
#include "platform/media/SoundFile.h"

#include <algorithm>

namespace tav {

// Caches failures as well as lengths, as an empty optional, so a missing file is not searched for
// and logged again.
std::optional<double> SimulatedPlaybacks::length(const std::string& name) {
    if (auto it = _lengths.find(name); it != _lengths.end()) return it->second;
    std::optional<double> ms;
    const std::string file = findSoundFile(_assetsDir, name);
    if (file.empty()) {
        reportFailure(Severity::Error, "sound", missingSoundMessage(_assetsDir, name));
    } else if (SoundLength read = readSoundLength(file); !read.ms) {
        reportFailure(Severity::Error, "sound", "cannot read the sound file " + file + ": " + read.error);
    } else {
        ms = read.ms;
    }
    _lengths.emplace(name, ms);
    return ms;
}

bool SimulatedPlaybacks::start(PlaybackId id, const PlayRequest& request, std::int64_t nowMs) {
    std::optional<double> ms = length(request.name);
    if (!ms) return false;
    // The length is copied, so a later setLength does not move the end of a playback already
    // running.
    _playing[id] = PlaybackTiming{*ms, request.startMs, request.loops, nowMs};
    return true;
}

double SimulatedPlaybacks::position(PlaybackId id, std::int64_t nowMs) const {
    auto it = _playing.find(id);
    return it == _playing.end() ? 0 : it->second.positionAt(nowMs);
}

void SimulatedPlaybacks::stop(PlaybackId id) {
    _playing.erase(id);
    // A playback finished but not yet collected must leave the queue too, or its end would still
    // be reported.
    std::erase(_finished, id);
}

void SimulatedPlaybacks::stopAll() {
    _playing.clear();
    _finished.clear();
}

void SimulatedPlaybacks::finish(PlaybackId id) {
    if (_playing.count(id) && std::find(_finished.begin(), _finished.end(), id) == _finished.end())
        _finished.push_back(id);
}

void SimulatedPlaybacks::collectEnded(std::int64_t nowMs, std::vector<PlaybackId>& ended) {
    for (PlaybackId id : _finished) {
        _playing.erase(id);
        ended.push_back(id);
    }
    _finished.clear();
    // Ends are gathered first because erasing inside the loop would invalidate its iterator.
    // Sorting the pairs orders them by end time, then by id where times are equal.
    std::vector<std::pair<double, PlaybackId>> due;
    for (const auto& [id, timing] : _playing) {
        std::optional<double> end = timing.endsAtMs();
        if (end && *end <= static_cast<double>(nowMs)) due.emplace_back(*end, id);
    }
    std::sort(due.begin(), due.end());
    for (const auto& [end, id] : due) {
        _playing.erase(id);
        ended.push_back(id);
    }
}

std::vector<PlaybackId> SimulatedPlaybacks::playing() const {
    std::vector<PlaybackId> ids;
    for (const auto& [id, timing] : _playing)
        ids.push_back(id);
    return ids;
}

} // namespace tav
