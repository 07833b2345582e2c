#pragma once
// The host with a window: real time at a fixed frame rate, the stage stretched (or letterboxed) to an SDL
// window, mouse and touch as the pointer, Escape and the device's back key as the back key, sound through
// SDL_mixer. It can record the player's input as an input script, or play a script for the player to
// watch at real speed, on frame time like the headless host, so that both repeat exactly.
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
    /// can be opened, the content cannot be made, or the script or record file is at fault. A watched
    /// script that fails a check ends the run with its code (1 or 2) and message; one that plays to its
    /// end hands the game to the player.
    int run();

  private:
    DesktopOptions _options;
    std::ostream& _messages;
};

} // namespace tav::app
