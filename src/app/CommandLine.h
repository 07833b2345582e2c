#pragma once
// The program's command line: picks the host and hands it its options.
#include <ostream>

namespace tav::app {

/// Message printed when the desktop window is asked for; this build has only the headless host.
inline constexpr const char* NO_WINDOW_MESSAGE =
    "tavirelle: the desktop window is not available in this build; use --headless --script FILE";

/// Parses `argv` and runs the program; returns the process exit code. Help goes to `out`, everything else
/// (usage errors, the run's messages) to `err`. A bad command line gives 2.
int runCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

} // namespace tav::app
