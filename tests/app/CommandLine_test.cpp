// The command line's choice of host: without --headless the window, and what each host refuses.
#include "app/CommandLine.h"

#include "support/ScopedEnv.h"

#include "app/RunArgs.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <sstream>
#include <vector>

namespace tav::app {
namespace {

using tav::test::runArgs;

// A driver name that SDL does not know makes its video start fail on every machine, with or
// without a display. The second argument list shows that valid window options do not change the
// outcome.
TEST(CommandLineTest, WithoutADisplayTheWindowSaysSoInOneLine) {
    test::ScopedEnv video("SDL_VIDEODRIVER", "tavirelle-no-such-driver");
    for (std::vector<const char*> args :
         {std::vector<const char*>{}, {"--mute", "--fps", "60", "--scale", "2"}}) {
        std::string err;
        EXPECT_EQ(runArgs(args, err), 2);
        // Compares the whole text, so a second line or a usage text after the message would fail.
        EXPECT_EQ(err, "tavirelle: no display available (SDL: tavirelle-no-such-driver not "
                       "available); run with --headless --script FILE\n");
    }
}

TEST(CommandLineTest, RefusesBadWindowOptions) {
    test::ScopedEnv video("SDL_VIDEODRIVER", "tavirelle-no-such-driver"); // so nothing opens by mistake
    // Covers values out of range, options that need or exclude another, and window options given
    // to a headless run. Where the message is only an option's name, the rest of the wording is
    // left open.
    const struct {
        std::vector<const char*> args;
        const char* message;
    } cases[] = {
        {{"--scale", "0"}, "--scale"},
        {{"--scale", "wide"}, "--scale"},
        {{"--shots", "/tmp"}, "tavirelle: --shots needs --script FILE"},
        {{"--record", "a.txt", "--script", "b.txt"}, "tavirelle: --record"},
        {{"--headless", "--script", "x.txt", "--fullscreen"}, "tavirelle: --fullscreen is for the window"},
        {{"--headless", "--script", "x.txt", "--keep-aspect"}, "tavirelle: --keep-aspect is for the window"},
        {{"--headless", "--script", "x.txt", "--record", "r.txt"}, "tavirelle: --record is for the window"},
        {{"--fps", "0"}, "tavirelle: --fps: Value 0 not in range 1 to 1000 (see tavirelle --help)"},
        {{"--save-dir"}, "--save-dir"},
    };
    for (const auto& c : cases) {
        std::string err;
        EXPECT_EQ(runArgs(c.args, err), 2) << c.message;
        // Searches for a part, because the expected text is often just the beginning of what is
        // printed.
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
    }
}

// SDL's dummy driver opens a window without a display, so the run gets past the point where the
// tests above stop. The folder does not exist, and its name in the error shows that --assets got
// through.
TEST(CommandLineTest, PassesTheAssetFolderToTheWindow) {
    test::ScopedEnv video("SDL_VIDEODRIVER", "dummy");
    std::string err;
    // The test data has no clip library of the game: the window opens, then the library stops the run.
    EXPECT_EQ(runArgs({"--mute", "--assets", "/nonexistent/tavirelle", "--save-dir", "/tmp"}, err), 2);
    EXPECT_NE(err.find("/nonexistent/tavirelle/clips"), std::string::npos) << err;
    // Tells this exit with 2 apart from the one for a missing display, which has the same code.
    EXPECT_EQ(err.find("no display"), std::string::npos) << err;
}

// Calls runCommandLine directly, because the version goes to the normal output and runArgs hands
// back only the error text.
TEST(CommandLineTest, VersionNamesTheProgramItsVersionAndCommit) {
    const char* argv[] = {"tavirelle", "--version"};
    std::ostringstream out, err;
    EXPECT_EQ(runCommandLine(2, argv, out, err), 0);
    const std::string text = out.str();
    // rfind with position 0 can match only at the very start, so this is a test for a prefix. The
    // rest of the version number is left open.
    EXPECT_EQ(text.rfind("tavirelle 0.", 0), 0u) << text;
    EXPECT_NE(text.find(" (commit "), std::string::npos) << text;
    EXPECT_EQ(text.back(), '\n');
    EXPECT_EQ(err.str(), "");
}

} // namespace
} // namespace tav::app
