#include "framework/FrameworkClasses.h"

#include "framework/buttons/MovieButton.h"
#include "framework/entity/EntityClasses.h"
#include "framework/items/Item.h"
#include "framework/sound/SoundLoader.h"

namespace tav::fw {

void registerFrameworkClasses() {
    registerEntityClasses();
    ClassRegistry& classes = ClassRegistry::global();
    classes.add<Item>();
    classes.add<BaseButton>();
    classes.add<MovieButton>();
    classes.add<SoundLoader>();
}

} // namespace tav::fw
