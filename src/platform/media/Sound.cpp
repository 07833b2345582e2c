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
    Runtime* runtime = Runtime::current();
    if (!runtime) {
        // Never destroyed, so late static destructors may still ask for it.
        static auto* const orphan = new std::shared_ptr<SoundSystem>(std::make_shared<SilentSoundSystem>());
        return **orphan;
    }
    std::shared_ptr<SoundSystem>& slot = runtime->services().sound;
    if (!slot) slot = std::make_shared<SilentSoundSystem>();
    slot->attach(*runtime);
    return *slot;
}

void installSoundSystem(Runtime& runtime, std::shared_ptr<SoundSystem> system) {
    runtime.services().sound = std::move(system);
    if (runtime.services().sound) runtime.services().sound->attach(runtime);
}

} // namespace tav
