// The game's information: write-once settings, their announcements and the invalid-parameter reports.
#include "framework/error/FatalErrorCapture.h"
#include "framework/info/GameInfo.h"
#include "framework/info/PlatformInfo.h"
#include "framework/util/Messenger.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace tav::fw {
namespace {

using Lines = std::vector<std::string>;

// Gives each test a fresh GameInfo whose two outputs can be compared as lists: the names passed to
// the invalid-parameter callback go to reported, and the announcements go to log. All members are
// built before the constructor body runs, so the capture is already in place when the messenger's
// run begins.
class GameInfoTest : public ::testing::Test {
  protected:
    GameInfoTest() {
        // The messenger's state outlives a test; starting a new run here goes with the dashed line
        // that opens both expected logs.
        Messenger::beginRun();
        info.set_invalid_param_func(Function::make([this](Args a) { reported.push_back(a[0].toString()); }));
    }
    GameInfo info;
    Lines reported;
    test::LogCapture log;
};

TEST_F(GameInfoTest, EachSettingIsWriteOnceAndAnnounced) {
    info.set_game_name("Tavirelle Tour");
    info.set_game_name("Other");
    EXPECT_EQ(info.game_name().string(), "tavirelle tour");
    // An empty URL is neither stored, announced nor reported, so the next call can still set the
    // field.
    info.set_host_url("");
    info.set_host_url("http://host.invalid/");
    // False counts as a set value, so the later true is ignored; whether a field is open depends
    // on its being undefined, not on its being false.
    info.set_tracking(false);
    info.set_tracking(true);
    EXPECT_FALSE(info.tracking().boolean());
    info.set_game_content(GameInfo::CONTENT_COBRAND);
    info.set_save_name("");
    EXPECT_EQ(info.save_name().string(), "tavirelle tour") << "an empty save name takes the game name";
    EXPECT_EQ(log.lines(),
              (Lines{"------------------------", "[Engine] Message: Game Name: tavirelle tour",
                     "[Engine] Message: Host URL: http://host.invalid/",
                     "[Engine] Message: Tracking enabled: false", "[Engine] Message: Game Content: cobrand",
                     "[Engine] Message: Save Name: tavirelle tour"}));
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(info.orvo_studios_url().string(), GameInfo::ORVO_STUDIOS_URL);
}

TEST_F(GameInfoTest, InvalidValuesAreReportedAndLeaveTheFieldOpen) {
    // A rejected portal is reported and still announced, with nothing after the colon, but the
    // field stays undefined and so PORTAL_VEX is accepted next.
    info.set_game_portal("PORTAL_NOPE");
    EXPECT_TRUE(info.game_portal().isUndefined());
    info.set_game_portal(GameInfo::PORTAL_VEX);
    EXPECT_EQ(info.game_portal().string(), "PORTAL_VEX");
    EXPECT_FALSE(info.game_portal_url().isUndefined());
    EXPECT_TRUE(info.youtube_url().isUndefined()) << "the third portal has no channel";
    info.set_game_content(Value());
    info.set_game_name(Value());
    EXPECT_TRUE(info.game_name().isUndefined()) << "a missing name stores nothing";
    // Null and the empty string are both reported, hence game_name twice in the list, but only the
    // empty string is stored and announced.
    info.set_game_name("");
    EXPECT_EQ(info.game_name().string(), "") << "an empty one counts as set";
    EXPECT_EQ(reported, (Lines{"portal", "game_content", "game_name", "game_name"}));
    EXPECT_EQ(log.lines(), (Lines{"------------------------",
                                  "[Engine] Message: Portal: ", "[Engine] Message: Portal: vex",
                                  "[Engine] Message: Game Content: null", "[Engine] Message: Game Name: "}));
}

TEST(GameInfoDependency, SaveNameBeforeGameNameIsFatal) {
    test::FatalErrorCapture fatal;
    GameInfo info;
    // The save name falls back on the game name when empty, yet the order is enforced even for a
    // save name that is not empty, such as x.
    EXPECT_EQ(fatal.fatalMessage([&] { info.set_save_name("x"); }),
              ">>> Error [Type: Internal] [Code: 5] Object of type framework.info::GameInfo expects a set "
              "parameter game_name prior to setting the parameter save_name.");
}

TEST(PlatformInfoTest, TheFirstPlatformStays) {
    PlatformInfo p;
    EXPECT_FALSE(p.isMobile());
    EXPECT_FALSE(p.isWeb());
    p.set_platform(PlatformInfo::PLATFORM_MOBILE);
    p.set_platform(PlatformInfo::PLATFORM_WEB);
    EXPECT_TRUE(p.isMobile());
    EXPECT_EQ(p.platform(), "mobile");
}

} // namespace
} // namespace tav::fw
