#pragma once
// A real runtime on a virtual clock for lifecycle tests: objects go on runtime.stage() and frames run
// through runtime.tick().
#include "platform/Runtime.h"
#include "platform/io/DebugLog.h"
#include "platform/time/Clock.h"

#include <gtest/gtest.h>

namespace tav::test {

class StageFixture : public ::testing::Test {
  protected:
    explicit StageFixture(int fps = 24) : clock(fps), runtime(clock, RuntimeConfig{800, 600, fps}) {}

    /// Runs n frames.
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            clock.advanceFrame();
            runtime.tick();
        }
    }
    Stage& stage() { return runtime.stage(); }

    VirtualClock clock;
    Runtime runtime;
};

} // namespace tav::test
