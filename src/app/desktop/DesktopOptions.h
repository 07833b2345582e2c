#pragma once
// What the command line hands the desktop host.
#include "app/AdOptions.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tav {
class Runtime;
}

namespace tav::app {

struct DesktopOptions {
    std::string assetsDir;             ///< holds clips/ and sounds/; empty: the build's asset folder
    std::string logPath;               ///< empty: the debug log stays on stderr
    std::string saveDir;               ///< where saved pictures go; empty: the save service's default
    std::optional<std::uint64_t> seed; ///< none: a seed from the time of day
    int fps = 30;
    double scale = 1; ///< window size = stage size x scale
    bool fullscreen = false;
    bool mute = false; ///< the silent sound backend in place of the audio device
    AdOptions ads;     ///< none unless asked for (the command line asks for house)
    double stageWidth = 800;
    double stageHeight = 600;
    /// Called after each frame (tick, upload, present) with the number of frames run; tests drive the
    /// host through it. The host stops after the frame in which the runtime's application asked to exit.
    std::function<void(Runtime&, std::uint64_t frames)> afterFrame;
};

} // namespace tav::app
