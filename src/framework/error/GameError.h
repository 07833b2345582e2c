#pragma once
// The fatal path of the framework: write the error, wait, end the program.
#include "framework/error/ErrorMessage.h"

#include <cstdint>
#include <functional>

namespace tav::fw {

class GameError {
  public:
    static constexpr std::int64_t EXIT_DELAY = 500; ///< milliseconds
    static constexpr const char* EXIT_MESSAGE = "Forced program termination.";
    static constexpr int EXIT_CODE = 0;

    /// Writes the message's text and then EXIT_MESSAGE to the debug log, waits EXIT_DELAY ms on the
    /// application's clock without returning to the event loop (Util::sleep), and ends the program with
    /// exit code 0. Nothing else runs meanwhile. It never returns.
    [[noreturn]] static void throwError(const ErrorMessage& message);

    /// How the program ends: called with the exit code once the wait is over.
    using Terminator = std::function<void(int exitCode)>;
    /// Replaces the terminator and returns the previous one; an empty one restores the default. Tests
    /// install one that throws, to observe a fatal error without ending the test program. A terminator
    /// that returns is followed by the default end, so throwError never returns.
    static Terminator setTerminator(Terminator terminator);

    /// The default end: flushes the debug log's streams and the standard streams, then ends the process at
    /// once with the code. It does not run static destructors or exit handlers: a fatal error stops the
    /// program in the middle of a handler, with the runtime's objects still live on the stack and host
    /// threads (audio) still running, where tearing down the statics under them could crash the exit.
    [[noreturn]] static void endProgram(int exitCode);
};

} // namespace tav::fw
