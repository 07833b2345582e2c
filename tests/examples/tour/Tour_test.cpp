// The framework tour played headless through its input script: three units moved between on their game
// events, smart buttons, a movie button's looks, a body kept in the game state and copied, an animation's
// cue point, registered sounds and a logged click. And the command line's --root that picks it.
#include "app/HeadlessHost.h"
#include "app/ScriptRunner.h"
#include "framework/global/Globals.h"
#include "framework/sound/SoundManager.h"

#include "app/RunArgs.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tav::tour {
namespace {

const std::string TOUR = std::string(TAVIRELLE_SOURCE_DIR) + "/examples/tour";

class TourScenario : public ::testing::Test {
  protected:
    ~TourScenario() override {
        // The tour registered this run's services in the program-wide framework registries.
        fw::Globals::reset();
        fw::SoundManager::singleton().reset();
    }
    test::TempFolder shots;
};

TEST_F(TourScenario, TheScriptPlaysThroughTheUnitsAndBack) {
    app::HeadlessOptions options;
    options.scriptPath = TOUR + "/scripts/tour.txt";
    options.assetsDir = TOUR;
    options.rootSymbol = "TourRoot";
    options.shotsDir = shots.path().string();
    app::LogRecorder log;
    std::ostringstream messages;
    const int code = app::HeadlessHost(options, messages).run();
    ASSERT_EQ(code, 0) << messages.str();

    std::vector<std::string> moves;
    for (const std::string& line : log.lines())
        if (line.rfind("tour: showing ", 0) == 0) moves.push_back(line.substr(14));
    EXPECT_EQ(moves, (std::vector<std::string>{"menu behind the curtain", "garden behind the curtain",
                                               "finale behind the curtain", "finale behind the curtain",
                                               "garden behind the curtain", "menu behind the curtain"}));
    EXPECT_EQ(std::count(log.lines().begin(), log.lines().end(), "tour: cue sparkle"), 2)
        << "the replayed finale's confetti reaches its cue again";
    EXPECT_TRUE(std::filesystem::exists(shots.path() / "tour-garden.png"));
}

TEST_F(TourScenario, TheRootOptionPicksTheSymbolAndNamesAMissingOne) {
    std::string err;
    const std::string script = TOUR + "/scripts/tour.txt";
    EXPECT_EQ(test::runArgs({"--headless", "--assets", TOUR.c_str(), "--root", "NoSuchRoot", "--script",
                             script.c_str()},
                            err),
              2);
    EXPECT_EQ(err, "tavirelle: the clip library has no symbol \"NoSuchRoot\"\n");
}

} // namespace
} // namespace tav::tour
