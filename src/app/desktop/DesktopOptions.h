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
    std::string assetsDir;  ///< holds clips/ and sounds/; empty: the build's asset folder
    std::string logPath;    ///< "-": stderr; empty: tavirelle.log in the state folder
    std::string scriptPath; ///< an input script to watch at real speed; empty: the player plays
    std::string shotsDir;   ///< where the script's shots go; empty: they are not taken
    std::string recordPath; ///< where the player's input is written as an input script; empty: nowhere
    std::string saveDir;    ///< where saved pictures go; empty: the save service's default
    std::optional<std::uint64_t> seed; ///< none: the script's, else 0, when one plays; else the time of day
    int fps = 30;
    double scale = 1; ///< window size = stage size x scale
    bool fullscreen = false;
    bool mute = false;       ///< the silent sound backend in place of the audio device
    bool keepAspect = false; ///< letterbox the stage instead of stretching it to the window
    AdOptions ads;           ///< none unless asked for (the command line asks for house)
    bool preloader = false;  ///< show the preloader section over the game as it starts
    /// The library symbol the root is made from.
    std::string rootSymbol = "GameRoot";
    double stageWidth = 800;
    double stageHeight = 600;
    /// Called after each frame (tick, upload, present) with the number of frames run; tests drive the
    /// host through it. The host stops after the frame in which the runtime's application asked to exit.
    std::function<void(Runtime&, std::uint64_t frames)> afterFrame;
    /// Called once the first frame is on screen (before the first tick); benchmarks time the start by it.
    std::function<void()> firstFrameShown;
};

} // namespace tav::app
