/*
 * Fills the global class registry with the framework's components, the entity classes first
 * through their own function. A new component that must be found by name needs its own add line
 * here and its header included above, since add takes the type as a template argument.
 */
#include "framework/FrameworkClasses.h"

#include "framework/body/Body.h"
#include "framework/buttons/MovieButton.h"
#include "framework/buttons/smart/BackButton.h"
#include "framework/buttons/smart/LogoButton.h"
#include "framework/buttons/smart/NextButton.h"
#include "framework/buttons/smart/ReplayButton.h"
#include "framework/entity/EntityClasses.h"
#include "framework/items/Item.h"
#include "framework/sound/SoundLoader.h"
#include "framework/units/Unit.h"
#include "framework/util/Animation.h"

namespace tav::fw {

void registerFrameworkClasses() {
    registerEntityClasses();
    ClassRegistry& classes = ClassRegistry::global();
    classes.add<Item>();
    classes.add<BaseButton>();
    classes.add<MovieButton>();
    classes.add<SmartButton>();
    classes.add<BackButton>();
    classes.add<NextButton>();
    classes.add<ReplayButton>();
    classes.add<LogoButton>();
    classes.add<Unit>();
    classes.add<SoundLoader>();
    classes.add<Body>();
    classes.add<Animation>();
}

} // namespace tav::fw
