/*
 * Registers the framework's two entity classes, base class first, in the global registry.
 */
#include "framework/entity/EntityClasses.h"

#include "framework/entity/ZonedEntity.h"

namespace tav::fw {

void registerEntityClasses() {
    ClassRegistry::global().add<Entity>();
    ClassRegistry::global().add<ZonedEntity>();
}

} // namespace tav::fw
