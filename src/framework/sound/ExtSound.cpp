/*
 * Drives the playback channel of one sound and keeps its position, volume and mute state between
 * plays. play opens a channel at the stored position and listens for its end; onComplete then
 * starts the next round or goes through stop, which rewinds and restores the remembered
 * properties.
 */
#include "framework/sound/ExtSound.h"

#include <cmath>

namespace tav::fw {

namespace {
bool validVolume(double v) {
    return !std::isnan(v) && v >= 0 && v <= 1;
}
} // namespace

ExtSound::ExtSound(std::shared_ptr<const Sound> sound) : _sound(std::move(sound)) {}

ExtSound::~ExtSound() {
    // A playback may outlive this sound (the sound system keeps it running); it must not call back here.
    detachChannel();
}

void ExtSound::detachChannel() {
    if (_channel)
        _channel->removeEventListener(SoundChannel::SOUND_COMPLETE,
                                      ListenerKey::of(this, &ExtSound::onComplete));
}

void ExtSound::play(const std::optional<Properties>& properties) {
    if (properties) {
        _remembered = {};
        if (properties->volume && validVolume(*properties->volume)) {
            _remembered.volume = _volume;
            setVolume(*properties->volume);
        }
        if (properties->loop) {
            _remembered.loop = _loop;
            _loop = *properties->loop;
        }
        if (properties->overlap) {
            _remembered.overlap = _overlap;
            _overlap = *properties->overlap;
        }
    }
    // During a loop restart _playing is still true. Stopping here would put back the remembered
    // loop value, so a loop requested for one playback would end after its first round.
    if (_playing && !_overlap && !_loop_restart) stop();
    // Without its listener, an overlapped older playback cannot stop or restart the newer one when
    // it ends.
    detachChannel();
    _channel = _sound->play(_position, 0, _transform);
    _channel->addEventListener(SoundChannel::SOUND_COMPLETE, Listener::of(this, &ExtSound::onComplete));
    _channel->setSoundTransform(_transform);
    _playing = true;
    _paused = false;
}

void ExtSound::onComplete(Event&) {
    if (_loop) {
        _position = 0;
        _loop_restart = true;
        play();
        _loop_restart = false;
    } else {
        stop();
    }
}

// The remembered properties are left alone, so a plain play afterwards resumes with them still in
// force.
void ExtSound::pause() {
    if (!_channel) return;
    _position = _channel->position();
    _channel->stop();
    _paused = true;
    _playing = false;
}

void ExtSound::stop() {
    if (!_channel) return;
    _channel->stop();
    _position = 0;
    _playing = false;
    _paused = false;
    restoreRemembered();
}

void ExtSound::restoreRemembered() {
    if (_remembered.volume) setVolume(*_remembered.volume);
    if (_remembered.loop) _loop = *_remembered.loop;
    if (_remembered.overlap) _overlap = *_remembered.overlap;
}

void ExtSound::setVolume(double v) {
    if (!validVolume(v)) return;
    if (_mute && v != 0) {
        _unmute_volume = v;
        return;
    }
    // Muting at volume 0.6 keeps 0.6 here. A later setVolume(0.3) while muted replaces it, and
    // unmuting then gives 0.3.
    if (v == 0) _unmute_volume = _volume;
    _transform.volume = v;
    if (_channel) _channel->setSoundTransform(_transform);
    _volume = v;
}

void ExtSound::setMute(bool v) {
    if (v == _mute) return;
    if (v) {
        setVolume(0);
        _mute = true;
    } else {
        // The flag must be cleared first, or setVolume would only store the non-zero volume again.
        _mute = false;
        setVolume(_unmute_volume);
    }
}

} // namespace tav::fw
