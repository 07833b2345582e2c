#pragma once
// Compares pictures with committed golden images under tests/data/golden/.
#include "platform/display/Bitmap.h"

#include <gtest/gtest.h>

#include <string>

namespace tav::test {

/// How far a picture may stray from its golden image: a pixel differs when one of its channels is off by
/// more than `channel`; the match fails when more than `pixels` pixels differ.
struct GoldenTolerance {
    int channel = 2;
    int pixels = 0;
};

/// Compares `actual` with tests/data/golden/NAME.png. On a mismatch (or a missing golden) it writes
/// NAME.actual.png and NAME.diff.png (differing pixels in red over a faded copy) to golden-out/ in the
/// test's working directory and names them in the failure. With TAVIRELLE_UPDATE_GOLDEN=1 in the
/// environment it (re)writes the golden image instead and passes.
::testing::AssertionResult matchesGolden(const BitmapData& actual, const std::string& name,
                                         GoldenTolerance tolerance = {});

} // namespace tav::test
