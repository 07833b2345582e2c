// The registry of program-wide objects: typed reserved keys, replacing and locking.
#include "framework/global/Globals.h"
#include "framework/info/GameInfo.h"
#include "framework/info/PlatformInfo.h"
#include "framework/log/Logger.h"

#include <gtest/gtest.h>

namespace tav::fw {
namespace {

// The registry is static and shared by the whole test program, so the fixture empties it before
// and after each test; otherwise a key filled by one test would make addObject fail in the next.
class GlobalsTest : public ::testing::Test {
  protected:
    GlobalsTest() { Globals::reset(); }
    ~GlobalsTest() override { Globals::reset(); }
};

TEST_F(GlobalsTest, ReservedKeysTakeOnlyTheirClass) {
    auto platform = std::make_shared<PlatformInfo>();
    EXPECT_FALSE(Globals::addObject(Value(platform), Globals::GAME_INFO));
    EXPECT_TRUE(Globals::getObject(Globals::GAME_INFO).isUndefined()) << "the key stays free";
    EXPECT_TRUE(Globals::addObject(Value(platform), Globals::PLATFORM_INFO));
    EXPECT_EQ(Globals::getPlatform(), platform);
    EXPECT_FALSE(Globals::getInfo());

    auto logger = std::make_shared<Logger>("game", "http://example.invalid/");
    EXPECT_TRUE(Globals::addObject(Value(logger), Globals::LOGGER));
    EXPECT_EQ(Globals::getLogger(), logger);
    EXPECT_TRUE(Globals::addObject("anything", "MY_KEY")) << "other keys are free for all";
    EXPECT_EQ(Globals::list().at("MY_KEY").string(), "anything");
}

TEST_F(GlobalsTest, TheFirstObjectStaysUnlessReplacedAndALockHoldsForGood) {
    EXPECT_TRUE(Globals::addObject(1, "K"));
    EXPECT_FALSE(Globals::addObject(2, "K"));
    EXPECT_EQ(Globals::getObject("K").number(), 1);
    // The third argument allows replacing: without it 2 was refused and 1 stayed, with it 3 takes
    // the place of 1.
    EXPECT_TRUE(Globals::addObject(3, "K", true));
    EXPECT_EQ(Globals::getObject("K").number(), 3);

    // The fourth argument locks the key as the object goes in. The lock is stronger than the
    // replace flag, so 5 without the flag and 6 with it are both refused and 4 stays.
    EXPECT_TRUE(Globals::addObject(4, "L", false, true));
    EXPECT_FALSE(Globals::addObject(5, "L"));
    EXPECT_FALSE(Globals::addObject(6, "L", true));
    EXPECT_EQ(Globals::getObject("L").number(), 4);
}

} // namespace
} // namespace tav::fw
