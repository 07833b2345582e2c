#pragma once
// The host without a window: a virtual clock, the runtime, the content from the clip library, and an input
// script that drives them frame by frame. Runs repeat exactly for the same script, seed and frame rate.
#include "app/AdOptions.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace tav::app {

struct HeadlessOptions {
    std::string scriptPath;
    std::string assetsDir; ///< holds clips/; empty: the build's asset folder
    std::string shotsDir;  ///< where shots go; empty: the script's folder
    std::string logPath;   ///< "-": stderr; empty: the debug log keeps its sink; a file opened stays the sink
                           ///< after run()
    std::string saveDir;   ///< where saved pictures go; empty: saves are kept in memory and logged
    std::optional<std::uint64_t> seed; ///< none: the script's `seed`, else 0
    bool preloader = false;            ///< show the preloader section over the game as it starts
    /// The library symbol the root is made from.
    std::string rootSymbol = "GameRoot";
    int fps = 30;
    AdOptions ads; ///< none unless asked for, so that scripts are not covered by ads
    double stageWidth = 800;
    double stageHeight = 600;
};

class HeadlessHost {
  public:
    /// Every message of the run (errors, failed checks, the application's exit) goes to `messages`.
    HeadlessHost(HeadlessOptions options, std::ostream& messages);

    /// Runs the script once and returns the process exit code: 0 when it ran to its end, 1 when a check
    /// failed, 2 for a bad script, a missing library or a command this build cannot do, or the application's
    /// own code when it asked to exit.
    int run();

  private:
    HeadlessOptions _options;
    std::ostream& _messages;
};

} // namespace tav::app
