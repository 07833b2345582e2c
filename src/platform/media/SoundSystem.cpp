/*
 * Gives each playback an id and a channel, and holds the channel in _playing until it is stopped
 * or its end is delivered. play passes the backend a clamped request; deliverEnds, run by the
 * runtime's poller once attach has been called, collects the ends the backend reports. Either way
 * the entry leaves the map before the channel is told, and just a natural end sends an event.
 */
#include "platform/media/SoundSystem.h"

#include "platform/Runtime.h"

#include <algorithm>
#include <cmath>

namespace tav {

SoundSystem::~SoundSystem() = default;

std::shared_ptr<SoundChannel> SoundSystem::play(const PlayRequest& request) {
    const PlaybackId id = _nextId++;
    PlayRequest clamped = request;
    clamped.volume = std::isnan(request.volume) ? 1.0 : std::clamp(request.volume, 0.0, 1.0);
    if (std::isnan(clamped.startMs) || clamped.startMs < 0) clamped.startMs = 0;
    if (clamped.loops < 0) clamped.loops = 0;
    if (_keepStartedNames) _startedNames.push_back(clamped.name);
    auto channel =
        std::make_shared<SoundChannel>(weak_from_this(), id, clamped.name, clamped.startMs, clamped.volume);
    // A refused start leaves the channel out of _playing with its own flag false, so no end can
    // reach it.
    if (startPlayback(id, clamped)) {
        channel->_playing = true;
        _playing.emplace(id, channel);
    }
    return channel;
}

void SoundSystem::stopOne(SoundChannel& channel) {
    auto it = _playing.find(channel.id());
    if (it == _playing.end()) {
        channel.finished(channel.position());
        return;
    }
    // Keep the channel alive until it has been told, whoever else held it.
    std::shared_ptr<SoundChannel> keep = it->second;
    // Asked before stopPlayback, after which a backend may have forgotten the playback; the silent
    // one would answer 0.
    const double position = playbackPosition(channel.id());
    _playing.erase(it);
    stopPlayback(channel.id());
    channel.finished(position);
}

void SoundSystem::stopAll() {
    auto playing = std::move(_playing);
    _playing.clear();
    std::vector<std::pair<std::shared_ptr<SoundChannel>, double>> stopped;
    stopped.reserve(playing.size());
    for (auto& [id, channel] : playing)
        stopped.emplace_back(channel, playbackPosition(id));
    stopAllPlaybacks();
    for (auto& [channel, position] : stopped)
        channel->finished(position);
}

void SoundSystem::deliverEnds() {
    std::vector<PlaybackId> ended;
    collectEnded(ended);
    for (PlaybackId id : ended) {
        auto it = _playing.find(id);
        if (it == _playing.end()) continue; // stopped meanwhile
        std::shared_ptr<SoundChannel> channel = it->second;
        // Removed and marked finished before the event goes out, so a listener finds the channel
        // already ended and can start or stop sounds without disturbing this loop, which looks up
        // each id afresh.
        _playing.erase(it);
        channel->finished(soundLength(channel->soundName()));
        Event complete(SoundChannel::SOUND_COMPLETE);
        channel->dispatchEvent(complete);
    }
}

void SoundSystem::attach(Runtime& runtime) {
    // Without this check soundSystem(), which attaches on each call under a runtime, would add
    // another poller every time.
    if (_runtime == &runtime) return;
    _runtime = &runtime;
    // The runtime owns its services, but a system may outlive it or be replaced: hold it weakly.
    runtime.addPoller([weak = weak_from_this()] {
        if (auto system = weak.lock()) system->deliverEnds();
    });
}

} // namespace tav
