#pragma once
// The host with a window: real time at a fixed frame rate, the stage stretched to an SDL window, mouse and
// touch as the pointer, Escape and the device's back key as the back key, sound through SDL_mixer.
#include "app/desktop/DesktopOptions.h"

#include <ostream>
#include <string>

namespace tav::app {

/// The one line printed when no window can be opened (exit code 2).
std::string noDisplayMessage(const std::string& reason);

class DesktopHost {
  public:
    /// Errors that end the run (no display, a clip library that fails to load) go to `messages`.
    DesktopHost(DesktopOptions options, std::ostream& messages);

    /// Runs until the window is closed (0) or the application asks to exit (its code); 2 when no window
    /// can be opened or the content cannot be made.
    int run();

  private:
    DesktopOptions _options;
    std::ostream& _messages;
};

} // namespace tav::app
