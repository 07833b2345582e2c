#pragma once
// The platform services of the desktop host.
#include "app/desktop/DesktopOptions.h"

namespace tav {
class Runtime;
}

namespace tav::app {

/// Fills every service slot: sound (the SDL_mixer backend, or the silent one with --mute), web requests
/// over libcurl, addresses opened in the browser, the save dialog (or --save-dir), and the clip
/// library's address.
void installDesktopServices(Runtime& runtime, const DesktopOptions& options);

} // namespace tav::app
