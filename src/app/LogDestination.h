#pragma once
// Where a host sends the debug log, from the --log option.
#include <string>

namespace tav::app {

/// What a run without --log does with its log: headless runs leave it where it is (stderr, unless a test
/// moved it); the window keeps the terminal quiet and writes it to a file in the state folder (see
/// platform/io/LogFiles.h).
enum class LogDefault { KeepSink, StateFolder };

/// Sends the debug log where `option` says: "-" is stderr, any other text a file, and empty the default.
/// A file that cannot be opened, or a state folder that cannot be made, gives one line on stderr and the
/// log stays on stderr, so nothing is lost.
void directDebugLog(const std::string& option, LogDefault fallback);

} // namespace tav::app
