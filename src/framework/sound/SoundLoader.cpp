/*
 * Registers a list of sounds with the sound manager at creation, choosing music or effect by name.
 */
#include "framework/sound/SoundLoader.h"

#include "framework/error/ErrorHandler.h"
#include "framework/sound/SoundManager.h"

namespace tav::fw {

void SoundLoader::construct() {
    // The final class is known only now that every constructor has run.
    ErrorHandler::checkAbstract(Value(classInfo()), staticClass());
    Entity::construct();
}

void SoundLoader::create() {
    SoundManager& manager = SoundManager::singleton();
    for (const Entry& entry : list) {
        if (!entry.sound) continue;
        const std::string& name = entry.sound->name();
        if (name.find(MUSIC_NAME) != std::string::npos) {
            // ExtSound ignores -1 as out of range, so music without a volume keeps the default of
            // 1.
            manager.addMusic(entry.sound, entry.volume.value_or(-1));
            // Registration has to come first, because setMusic ignores names it cannot find.
            if (name == MUSIC_NAME) manager.setMusic(name);
        } else {
            manager.addSound(entry.sound, entry.volume.value_or(1));
        }
    }
}

} // namespace tav::fw
