#pragma once
// Makes the framework's component classes known by name, so that the clip library can build them for
// symbols that name them and lookups by class name find them.

namespace tav::fw {

/// Adds every framework component class to the global class registry (adding them again changes
/// nothing).
void registerFrameworkClasses();

} // namespace tav::fw
