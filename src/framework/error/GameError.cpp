#include "framework/error/GameError.h"

#include "framework/util/Util.h"
#include "platform/io/DebugLog.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace tav::fw {

namespace {
GameError::Terminator& terminator() {
    static GameError::Terminator current;
    return current;
}
} // namespace

void GameError::throwError(const ErrorMessage& message) {
    trace(message.msg());
    trace(EXIT_MESSAGE);
    Util::sleep(EXIT_DELAY);
    // A copy: the terminator may replace itself.
    if (Terminator end = terminator()) end(EXIT_CODE);
    endProgram(EXIT_CODE);
}

GameError::Terminator GameError::setTerminator(Terminator replacement) {
    Terminator previous = std::move(terminator());
    terminator() = std::move(replacement);
    return previous;
}

void GameError::endProgram(int exitCode) {
    // The debug log flushes every line it writes; its primary sink may be one of these streams.
    std::cout.flush();
    std::clog.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

} // namespace tav::fw
