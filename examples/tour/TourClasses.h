#pragma once
// The framework tour: a small game built with the component framework, shown by
// `tavirelle --assets examples/tour --root TourRoot`.

namespace tav::tour {

/// Adds the tour's clip classes to the class registry (safe to call more than once).
void registerTourClasses();

} // namespace tav::tour
