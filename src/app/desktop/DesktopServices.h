#pragma once
// The platform services of the desktop host.
#include "app/desktop/DesktopOptions.h"

namespace tav {
class Runtime;
}

namespace tav::app {

/// Fills the runtime's service slots that the desktop provides: sound (the SDL_mixer backend, or the
/// silent one with --mute). The other slots are left as they are.
void installDesktopServices(Runtime& runtime, const DesktopOptions& options);

} // namespace tav::app
