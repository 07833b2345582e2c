#pragma once
// Observing the framework's fatal path in tests: the program's end is replaced by an exception, and the
// debug log is captured. A virtual-clock runtime is made when the test has none, so the exit delay costs
// no real time.
#include "framework/error/GameError.h"
#include "platform/Runtime.h"
#include "platform/io/DebugLog.h"
#include "platform/time/Clock.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tav::test {

/// Thrown in place of ending the program.
struct FatalExit {
    int code;
};

/// For the life of the object: fatal errors throw FatalExit, and debug-log lines are captured.
class FatalErrorCapture {
  public:
    FatalErrorCapture() {
        if (!Runtime::current()) _runtime.emplace(_clock);
        _previous = fw::GameError::setTerminator([](int code) { throw FatalExit{code}; });
        debugLog().clearCaptured();
        debugLog().setCapture(true);
    }
    ~FatalErrorCapture() {
        debugLog().setCapture(false);
        debugLog().clearCaptured();
        fw::GameError::setTerminator(std::move(_previous));
    }
    FatalErrorCapture(const FatalErrorCapture&) = delete;
    FatalErrorCapture& operator=(const FatalErrorCapture&) = delete;

    /// The lines written since the capture began (or since the last clear()).
    const std::vector<std::string>& lines() const { return debugLog().captured(); }
    void clear() { debugLog().clearCaptured(); }

    /// Runs `fn`, which must end fatally; returns the lines it wrote. A run that returns normally, or
    /// ends with a code other than 0, is a test failure.
    std::vector<std::string> fatalLines(const std::function<void()>& fn) {
        clear();
        try {
            fn();
        } catch (const FatalExit& exit) {
            EXPECT_EQ(exit.code, 0);
            return lines();
        }
        ADD_FAILURE() << "expected a fatal error";
        return lines();
    }

    /// The error line of a fatal run (the line before "Forced program termination."), or "" when the run
    /// did not end fatally with those two lines last.
    std::string fatalMessage(const std::function<void()>& fn) {
        const std::vector<std::string> out = fatalLines(fn);
        if (out.size() < 2 || out.back() != fw::GameError::EXIT_MESSAGE) {
            ADD_FAILURE() << "the fatal end did not write its two lines";
            return {};
        }
        return out[out.size() - 2];
    }

  private:
    VirtualClock _clock{30};
    std::optional<Runtime> _runtime;
    fw::GameError::Terminator _previous;
};

} // namespace tav::test
