// Where a run's log is kept without --log: the state folder the environment names, and the last few runs.
#include "platform/io/LogFiles.h"

#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace tav {
namespace {

using test::ScopedEnv;
using test::TempFolder;

// Checks which folder the environment selects for logs, and how rotation ages them in a temporary
// folder. The files themselves are the state between calls: rotateLogs moves older logs up and
// returns the path for the new one, which the caller then writes.
TEST(LogFilesTest, TheStateFolderComesFromXdgStateHomeElseHome) {
    // An absolute XDG_STATE_HOME wins and gets the program's folder directly below it; HOME gets
    // .local/state in between.
    const struct {
        const char* state;
        const char* home;
        std::string folder;
    } cases[] = {
        {"/s", "/h", "/s/tavirelle"},
        {"", "/h", "/h/.local/state/tavirelle"},
        {"relative/state", "/h", "/h/.local/state/tavirelle"}, // relative values are ignored
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " | " + c.home);
        ScopedEnv state("XDG_STATE_HOME", c.state);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(logFolder().string(), c.folder);
    }
}

TEST(LogFilesTest, KeepsTheLastFewRunsNewestFirst) {
    TempFolder temp;
    const std::filesystem::path folder = temp / "deep/state/tavirelle";
    std::string error;
    // Two runs more than are kept, so the oldest log has to be dropped twice.
    for (int run = 1; run <= KEPT_LOGS + 2; ++run) {
        const std::filesystem::path file = rotateLogs(folder, error);
        ASSERT_EQ(file, folder / "tavirelle.log") << error;
        // The file must exist before the next rotation, which has nothing to age otherwise.
        test::writeText(file, "run " + std::to_string(run));
    }
    const int last = KEPT_LOGS + 2;
    EXPECT_EQ(test::readText(folder / "tavirelle.log"), "run " + std::to_string(last));
    // With five kept, for example, the last run is 7, so tavirelle.1.log holds run 6 and
    // tavirelle.4.log run 3.
    for (int age = 1; age < KEPT_LOGS; ++age) {
        EXPECT_EQ(test::readText(folder / ("tavirelle." + std::to_string(age) + ".log")),
                  "run " + std::to_string(last - age));
    }
    EXPECT_FALSE(std::filesystem::exists(folder / ("tavirelle." + std::to_string(KEPT_LOGS) + ".log")));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), KEPT_LOGS);
}

TEST(LogFilesTest, AFolderThatCannotBeMadeIsAnError) {
    TempFolder temp;
    // A regular file stands where a parent folder is needed, so making the folder fails.
    test::writeText(temp / "file", "in the way");
    std::string error;
    EXPECT_TRUE(rotateLogs(temp / "file" / "tavirelle", error).empty());
    EXPECT_NE(error.find("cannot make the folder"), std::string::npos) << error;
    EXPECT_TRUE(rotateLogs({}, error).empty());
    EXPECT_NE(error.find("HOME"), std::string::npos) << error;
}

} // namespace
} // namespace tav
