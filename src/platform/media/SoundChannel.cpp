/*
 * Passes volume, position and stop on to the sound system while the playback runs, and answers
 * from its own fields once it has ended or the system is gone. The link is weak, so a channel does
 * not keep the system alive.
 */
#include "platform/media/SoundChannel.h"

#include "platform/media/SoundSystem.h"

#include <algorithm>
#include <cmath>

namespace tav {

SoundChannel::SoundChannel(std::weak_ptr<SoundSystem> system, PlaybackId id, std::string soundName,
                           double startMs, double volume)
    : _system(std::move(system)), _id(id), _soundName(std::move(soundName)), _transform{volume},
      _finalPosition(startMs) {}

void SoundChannel::setSoundTransform(const SoundTransform& transform) {
    // Clamping would let NaN through, since comparisons with it are false.
    if (std::isnan(transform.volume)) return;
    _transform.volume = std::clamp(transform.volume, 0.0, 1.0);
    if (!_playing) return;
    if (auto system = _system.lock()) system->setPlaybackVolume(_id, _transform.volume);
}

double SoundChannel::position() const {
    if (!_playing) return _finalPosition;
    auto system = _system.lock();
    return system ? system->playbackPosition(_id) : _finalPosition;
}

void SoundChannel::stop() {
    if (!_playing) return;
    if (auto system = _system.lock()) {
        // stopOne calls finished() back, which stores the position and clears _playing.
        system->stopOne(*this);
    } else {
        _playing = false;
    }
}

void SoundChannel::finished(double position) {
    _finalPosition = position;
    _playing = false;
}

} // namespace tav
