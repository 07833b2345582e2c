#pragma once
// The program's command line: picks the host and hands it its options.
#include <ostream>

namespace tav::app {

/// Parses `argv` and runs the program; returns the process exit code. Help goes to `out`, everything else
/// (usage errors, the run's messages) to `err`. A bad command line gives 2. Without --headless the desktop
/// window opens; with no display that prints one line (see noDisplayMessage) and gives 2.
int runCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

} // namespace tav::app
