/*
 * Forwards requests by sound name to the current runtime's service, which soundSystem() looks up
 * afresh on each call, so a Sound holds no playback state of its own.
 */
#include "platform/media/Sound.h"

#include "platform/Runtime.h"
#include "platform/media/SilentSoundSystem.h"
#include "platform/media/SoundSystem.h"

namespace tav {

double Sound::length() const {
    return soundSystem().soundLength(_name);
}

std::shared_ptr<SoundChannel> Sound::play(double startMs, int loops,
                                          std::optional<SoundTransform> transform) const {
    return soundSystem().play(PlayRequest{_name, startMs, loops, transform ? transform->volume : 1.0});
}

void stopAllSounds() {
    soundSystem().stopAll();
}

SoundSystem& soundSystem() {
    std::shared_ptr<SoundSystem>& system =
        serviceOrStandIn(&Services::sound, [](Runtime*) -> std::shared_ptr<SoundSystem> {
            return std::make_shared<SilentSoundSystem>();
        });
    // A host may install a system without attaching it; it hears the current runtime's clock.
    if (Runtime* runtime = Runtime::current()) system->attach(*runtime);
    return *system;
}

void installSoundSystem(Runtime& runtime, std::shared_ptr<SoundSystem> system) {
    runtime.services().sound = std::move(system);
    // The argument has been moved from, so the slot is read instead; a null system leaves the slot
    // empty and attaches nothing.
    if (runtime.services().sound) runtime.services().sound->attach(runtime);
}

} // namespace tav
