#pragma once
// Makes the entity classes known by name, so the clip library can build them and lookups can name them.

namespace tav::fw {

/// Adds Entity and ZonedEntity to the global class registry (adding them again changes nothing).
void registerEntityClasses();

} // namespace tav::fw
