#pragma once
// The game's clip library as the art checks read it: one fixture that loads assets/clips once per test
// suite, and the look-ups those checks share (an element placed on a frame, a clip that stays one object
// across frames).
#include "platform/timeline/ClipLibrary.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

namespace tav::test {

/// A test suite over the whole clip library, loaded from the assets once for the suite.
class ArtLibraryTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

    static std::shared_ptr<ClipLibrary> library;
};

/// Whether a look-up that finds nothing fails the test.
enum class Lookup { Required, Optional };

/// The element named `name` on `frame` of `symbol`, or null (a test failure unless optional).
const FrameElement* placed(const Symbol& symbol, int frame, std::string_view name,
                           Lookup lookup = Lookup::Required);

/// The symbol of the clip named `name` on frames `from` to `to` of `symbol`; null when it is missing or is
/// not a clip. Placing it anew on a later frame (so it would not stay one object) fails the test.
const Symbol* clipOn(const Symbol& symbol, int from, int to, std::string_view name);

} // namespace tav::test
