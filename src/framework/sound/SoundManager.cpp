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
std::shared_ptr<ExtSound> wrap(std::shared_ptr<const Sound> sound, double volume) {
    auto ext = std::make_shared<ExtSound>(std::move(sound));
    ext->setVolume(volume); // an invalid volume leaves 1
    return ext;
}
} // namespace

bool SoundManager::addSound(std::shared_ptr<const Sound> sound, double volume) {
    if (!sound) return false;
    try {
        const std::string name = sound->name();
        _effects[name] = wrap(std::move(sound), volume);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool SoundManager::addMusic(std::shared_ptr<const Sound> sound, double volume) {
    if (!sound) return false;
    try {
        const std::string name = sound->name();
        auto ext = wrap(std::move(sound), volume);
        ext->setLoop(true);
        _musicTable[name] = std::move(ext);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::shared_ptr<ExtSound> SoundManager::currentMusic() const {
    return _music.empty() ? nullptr : getMusic(_music);
}

void SoundManager::setMusic(const std::string& name) {
    auto next = getMusic(name);
    if (!next || name == _music) return;
    if (auto current = currentMusic()) current->stop();
    next->play();
    if (!_music_on) next->setMute(true);
    _music = name;
}

void SoundManager::set_music_on(bool value) {
    if (auto current = currentMusic()) current->setMute(!value);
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
    auto it = _effects.find(name);
    return it == _effects.end() ? nullptr : it->second;
}

std::shared_ptr<ExtSound> SoundManager::getMusic(const std::string& name) const {
    auto it = _musicTable.find(name);
    return it == _musicTable.end() ? nullptr : it->second;
}

void SoundManager::stopAllSounds() {
    for (auto& [name, effect] : _effects)
        effect->stop();
}

void SoundManager::muteSounds() {
    for (auto& [name, effect] : _effects)
        effect->setMute(true);
}

void SoundManager::unMuteSounds() {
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

void SoundManager::changeMusicVolume(double volume) {
    if (auto current = currentMusic()) current->setVolume(volume);
}

void SoundManager::removeWarning() {
    _previous_warning = _warning;
    _warning = false;
}

void SoundManager::resumeWarning() {
    _warning = _previous_warning;
}

void SoundManager::reset() {
    if (auto current = currentMusic()) current->stop();
    stopAllSounds();
    _effects.clear();
    _musicTable.clear();
    _music.clear();
    _music_on = _sounds_on = true;
    _warning = _previous_warning = true;
}

} // namespace tav::fw
