/*
 * Holds named ExtSound wrappers in two tables, effects and music, and starts, stops and mutes
 * them. A sound must be registered before it can play. One music track at a time is current, kept
 * as a name and looked up on each use. The on/off switches are stored apart from the muting
 * itself, so effects played or tracks chosen while a switch is off are muted as well.
 */
#include "framework/sound/SoundManager.h"

#include "framework/error/Errors.h"
#include "framework/error/GameError.h"
#include "framework/warnings/Warning.h"

#include <exception>

namespace tav::fw {

SoundManager& SoundManager::singleton() {
    static std::shared_ptr<SoundManager> instance;
    if (!instance) instance = makeSingleton<SoundManager>();
    return *instance;
}

SoundManager::SoundManager() {
    if (isLocked()) GameError::throwError(ErrorSingleton(Value(staticClass())));
}

namespace {
using SoundTable = std::map<std::string, std::shared_ptr<ExtSound>, std::less<>>;

/// Wraps the sound at the volume (an invalid one leaves 1) and registers it under its name, replacing
/// one of the same name; false for no sound or when its name cannot be read.
bool addTo(SoundTable& table, std::shared_ptr<const Sound> sound, double volume, bool loop) {
    if (!sound) return false;
    try {
        // The name is read before sound is moved into the wrapper, because the pointer is empty
        // afterwards.
        const std::string name = sound->name();
        auto ext = std::make_shared<ExtSound>(std::move(sound));
        ext->setVolume(volume);
        if (loop) ext->setLoop(true);
        table[name] = std::move(ext);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::shared_ptr<ExtSound> findIn(const SoundTable& table, const std::string& name) {
    auto it = table.find(name);
    return it == table.end() ? nullptr : it->second;
}
} // namespace

bool SoundManager::addSound(std::shared_ptr<const Sound> sound, double volume) {
    return addTo(_effects, std::move(sound), volume, false);
}

bool SoundManager::addMusic(std::shared_ptr<const Sound> sound, double volume) {
    return addTo(_musicTable, std::move(sound), volume, true);
}

std::shared_ptr<ExtSound> SoundManager::currentMusic() const {
    return _music.empty() ? nullptr : getMusic(_music);
}

void SoundManager::setMusic(const std::string& name) {
    auto next = getMusic(name);
    // An unknown name leaves the present track running, and naming the current track again does
    // not restart it.
    if (!next || name == _music) return;
    if (auto current = currentMusic()) current->stop();
    next->play();
    // A track that was not current when music was switched off has not been muted yet, so it is
    // done here.
    if (!_music_on) next->setMute(true);
    _music = name;
}

void SoundManager::set_music_on(bool value) {
    if (auto current = currentMusic()) current->setMute(!value);
    // The switch is recorded even with no current track, so that setMusic can apply it to the next
    // one.
    _music_on = value;
}

void SoundManager::set_sounds_on(bool value) {
    for (auto& [name, effect] : _effects)
        effect->setMute(!value);
    _sounds_on = value;
}

void SoundManager::play(const std::string& name, double volume, bool loop, bool overlap) {
    auto effect = getSound(name);
    if (!effect) {
        if (_warning)
            Warning::show("SoundManager", "Attempted to play an unregistered sound \"" + name + "\"");
        return;
    }
    effect->play(ExtSound::Properties{volume, loop, overlap});
    // An effect registered after sounds were switched off is still unmuted at its first play.
    // Played at 0.5, it drops to 0 here and keeps 0.5 for unmuting.
    if (!_sounds_on) effect->setMute(true);
}

void SoundManager::playSound(const std::string& name, double volume, bool overlap) {
    play(name, volume, false, overlap);
}

void SoundManager::loopSound(const std::string& name, double volume, bool overlap) {
    play(name, volume, true, overlap);
}

bool SoundManager::isRegistered(const std::string& name) const {
    return _effects.count(name) != 0;
}

std::shared_ptr<ExtSound> SoundManager::getSound(const std::string& name) const {
    return findIn(_effects, name);
}

std::shared_ptr<ExtSound> SoundManager::getMusic(const std::string& name) const {
    return findIn(_musicTable, name);
}

// Reaches the newest playback of each effect; older overlapping ones run to their end. Music is
// not touched.
void SoundManager::stopAllSounds() {
    for (auto& [name, effect] : _effects)
        effect->stop();
}

void SoundManager::muteSounds() {
    for (auto& [name, effect] : _effects)
        effect->setMute(true);
}

void SoundManager::unMuteSounds() {
    // muteSounds leaves _sounds_on alone, so this pair can silence effects for a while without
    // overruling the switch.
    if (!_sounds_on) return;
    for (auto& [name, effect] : _effects)
        effect->setMute(false);
}

void SoundManager::muteMusic() {
    if (auto current = currentMusic()) current->setMute(true);
}

void SoundManager::unMuteMusic() {
    if (!_music_on) return;
    if (auto current = currentMusic()) current->setMute(false);
}

// While the music is muted, a non-zero volume is only kept for unmuting.
void SoundManager::changeMusicVolume(double volume) {
    if (auto current = currentMusic()) current->setVolume(volume);
}

void SoundManager::removeWarning() {
    // Only one earlier value is kept, so each removeWarning needs its own resumeWarning before the
    // next one.
    _previous_warning = _warning;
    _warning = false;
}

void SoundManager::resumeWarning() {
    _warning = _previous_warning;
}

void SoundManager::reset() {
    // Playbacks can outlive their wrappers, so they are stopped while the tables still lead to
    // them.
    if (auto current = currentMusic()) current->stop();
    stopAllSounds();
    _effects.clear();
    _musicTable.clear();
    _music.clear();
    _music_on = _sounds_on = true;
    _warning = _previous_warning = true;
}

} // namespace tav::fw
