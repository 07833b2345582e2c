/*
 * Runs scripted games without a window and checks the exit code, the messages and the log they
 * leave. Most tests go through runHost, which plays a script on HeadlessHost with the demo library
 * and collects all three. The others work on a bare Runtime, through command-line arguments, or on
 * the built binary in a process of its own. The exit code is 0 when the script plays through or
 * the game itself quits with 0, 1 when an expectation fails, and 2 when the script, the assets or
 * the options cannot be used.
 */
#include "app/HeadlessHost.h"

#include "app/CommandLine.h"
#include "app/GameFactory.h"
#include "app/ObjectPath.h"
#include "app/ScriptRunner.h"
#include "platform/Runtime.h"
#include "platform/core/Random.h"
#include "platform/io/Png.h"
#include "platform/time/Clock.h"
#include "platform/timeline/ClipLibrary.h"

#include "app/RunArgs.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tav::app {
namespace {

// Ends in a slash so that file names can be appended. On its own it names a folder, which the
// bad-input cases use as a script and as an assets folder without clips.
const std::string SCRIPTS = std::string(TAVIRELLE_TEST_DATA) + "/scripts/";
// The host is tested on the small demo library, whose root is the test's DemoRoot class.
const std::string DEMO_ASSETS = std::string(TAVIRELLE_TEST_DATA) + "/demo";
const std::string DEMO_SCRIPT = DEMO_ASSETS + "/demo.txt";

struct HostRun {
    int code;
    std::string messages;
    std::vector<std::string> log;
    // Matches a whole line, not a part of one.
    bool logged(const std::string& line) const {
        return std::find(log.begin(), log.end(), line) != log.end();
    }
};

// Fills in the demo library only when no assets folder was given, so a test can name a bad one.
// The recorder is created before the host runs and read after it, so it has the lines of the whole
// run. The run's code is returned even for bad input.
HostRun runHost(HeadlessOptions options) {
    if (options.assetsDir.empty()) options.assetsDir = DEMO_ASSETS;
    LogRecorder log;
    std::ostringstream messages;
    int code = HeadlessHost(std::move(options), messages).run();
    return {code, messages.str(), log.lines()};
}

// Plays a script with every other option at its default.
HostRun runScript(const std::string& path) {
    HeadlessOptions options;
    options.scriptPath = path;
    return runHost(options);
}

TEST(HeadlessHostTest, TheDemoScriptPlaysToTheEndAndQuits) {
    HostRun r = runScript(DEMO_SCRIPT);
    EXPECT_EQ(r.code, 0) << r.messages;
    // The message comes from the game quitting by itself. A script that simply runs out leaves the
    // messages empty, as the waitms test shows.
    EXPECT_EQ(r.messages, "application exited with code 0\n");
    for (const char* line : {"demo: intro", "demo: play", "demo: done"})
        EXPECT_TRUE(r.logged(line)) << line;
}

TEST(HeadlessHostTest, ScriptOutcomesGiveTheirExitCodeAndNameTheLine) {
    struct Case {
        const char* script;
        int code;
        const char* message; // the whole of what the run says, after "<script>:"
    };
    const Case cases[] = {
        {"expect-fails.txt", 1,
         "4: expect-label: expected the root on label \"done\", found \"play\" (frame 2)\n"},
        {"unknown-path.txt", 2, "4: tap: no object \"lpanel/lbtn1\": \".\" has no child named \"lpanel\"\n"},
        {"bad-line.txt", 2, "4: wait: \"two\" is not a whole number\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const std::string path = SCRIPTS + c.script;
        HostRun r = runScript(path);
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.messages, path + ":" + c.message);
        // The scripts log this text after the line that stops them, so its absence shows that no
        // later command was carried out.
        EXPECT_FALSE(r.logged("not reached"));
    }
}

// The faulty line is the fourth, yet neither the script's earlier log line nor the game's first
// one appears. The whole script is therefore read before the game starts, unlike an unknown path,
// which is found only when its command is reached.
TEST(HeadlessHostTest, ABadLineStopsTheRunBeforeAnythingRuns) {
    HostRun r = runScript(SCRIPTS + "bad-line.txt");
    EXPECT_EQ(r.code, 2);
    EXPECT_FALSE(r.logged("before the bad line"));
    EXPECT_FALSE(r.logged("demo: intro"));
}

TEST(HeadlessHostTest, WaitmsRunsTheFramesDueWithinTheTime) {
    HostRun r = runScript(SCRIPTS + "waitms.txt");
    EXPECT_EQ(r.code, 0) << r.messages;
    EXPECT_EQ(r.messages, "");
}

TEST(HeadlessHostTest, TheBackKeyOnTheEndScreenExitsWithZeroAndStopsTheScript) {
    HostRun r = runScript(SCRIPTS + "back-key.txt");
    EXPECT_EQ(r.code, 0) << r.messages;
    // Had the script carried on after the back key and run out, this message would be missing.
    EXPECT_EQ(r.messages, "application exited with code 0\n");
    EXPECT_TRUE(r.logged("demo: done"));
    EXPECT_FALSE(r.logged("not reached"));
}

TEST(HeadlessHostTest, BadInputsGiveTwoWithOneLine) {
    test::TempFolder tmp;
    // An assets folder whose clips/ holds one library file of the given text.
    auto assetsWith = [&tmp](const std::string& name, const std::string& text) {
        // A fresh subfolder per case keeps the libraries apart. The returned path is the folder
        // above clips, which is what the assets option expects.
        std::filesystem::create_directories(tmp / name / "clips");
        test::writeText(tmp / name / "clips" / "x.json", text);
        return (tmp / name).string();
    };
    test::writeText(tmp / "file", "not a folder");
    struct Case {
        const char* what;
        std::string script;
        std::string assets;
        std::string message;
    };
    const std::string waitms = SCRIPTS + "waitms.txt";
    // The binary text has its length given as 9, so that its closing null byte is kept. In the
    // out-of-range library, 1e999 fills columns 44 to 48, so the reported column is that of the
    // number's last digit. The two libraries with layers are valid JSON and fail only on their
    // symbols: one contains itself, the other names a symbol that does not exist.
    const Case cases[] = {
        {"missing script", SCRIPTS + "no-such-script.txt", DEMO_ASSETS, "no such file"},
        {"folder as the script", SCRIPTS, DEMO_ASSETS,
         "cannot read the script \"" + SCRIPTS + "\": it is a folder"},
        {"no clips folder", waitms, SCRIPTS, "cannot open folder"},
        {"assets is a file", waitms, (tmp / "file").string(), "cannot open folder"},
        {"empty library", waitms, assetsWith("empty", ""), "x.json: bad JSON at line 1, column 1"},
        {"truncated library", waitms, assetsWith("cut", R"({"library": 1, "symbols": {"GameRoot": {)"),
         "x.json: bad JSON at line 1"},
        {"binary library", waitms, assetsWith("binary", std::string("\x89PNG\r\n\x1a\n\0", 9)),
         "x.json: bad JSON"},
        {"number out of range", waitms,
         assetsWith("range", R"({"library": 1, "symbols": {"A": {"frames": 1e999}}})"),
         "x.json: bad JSON at line 1, column 48: number out of range"},
        {"cyclic symbol", waitms,
         assetsWith("cycle", R"({"library": 1, "symbols": {"A": {"layers": [{"keys": [{"frame": 1,
                               "elements": [{"symbol": "A"}]}]}]}}})"),
         "symbol \"A\" contains itself on frame 1"},
        {"missing symbol", waitms,
         assetsWith("unknown", R"({"library": 1, "symbols": {"A": {"layers": [{"keys": [{"frame": 1,
                               "elements": [{"symbol": "Nope"}]}]}]}}})"),
         "unknown symbol \"Nope\""},
        {"no root symbol", waitms, assetsWith("noroot", R"({"library": 1, "symbols": {"A": {}}})"),
         "the clip library has no symbol"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessOptions options;
        options.scriptPath = c.script;
        options.assetsDir = c.assets;
        HostRun r = runHost(options);
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.messages.find(c.message), std::string::npos) << r.messages;
        // Exactly one line break, so a failure is reported once and not again by each layer it
        // passes through.
        EXPECT_EQ(std::count(r.messages.begin(), r.messages.end(), '\n'), 1) << r.messages;
        // Even an error found late, such as a missing root symbol, must come before the demo's
        // first frame has logged anything.
        EXPECT_FALSE(r.logged("demo: intro"));
    }
}

TEST(HeadlessHostTest, ShotsGoToTheShotsFolderAsPicturesOfTheStage) {
    namespace fs = std::filesystem;
    // Must outlive everything below, since folder is a reference into it.
    test::TempFolder temp;
    const fs::path& folder = temp.path();
    const fs::path script = folder / "shots.txt";
    // The tap between the two shots moves the demo on, so the pictures must differ.
    std::ofstream(script) << "shot title.png\ntap startBtn\nshot play.png\n";
    HeadlessOptions options;
    options.scriptPath = script.string();
    HostRun r = runHost(options); // no shots folder: next to the script
    EXPECT_EQ(r.code, 0) << r.messages;
    // The same script again, now with a shots folder that does not exist yet. The loop below then
    // demands the same two pictures in both places.
    options.shotsDir = (folder / "out").string();
    r = runHost(options);
    EXPECT_EQ(r.code, 0) << r.messages;
    for (const fs::path& dir : {folder, folder / "out"}) {
        auto title = readPng((dir / "title.png").string()), play = readPng((dir / "play.png").string());
        // A missing or unreadable picture gives an empty result, so this has to stop the test
        // before either is used.
        ASSERT_TRUE(title && play) << dir;
        EXPECT_EQ(title->width(), 800);
        EXPECT_EQ(title->height(), 600);
        // Counts differing pixels, each comparison adding 0 or 1. More than 100 of the 480,000 is
        // enough to tell two screens from one picture written twice.
        long long differ = 0;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x)
                differ += title->pixel(x, y) != play->pixel(x, y);
        EXPECT_GT(differ, 100) << "the screen changed between the shots";
    }
    // The picture has the stage's size.
    std::ofstream(script) << "shot small.png\n";
    // shotsDir is still set from the second run, so this picture goes to the out folder too.
    options.stageWidth = 320;
    options.stageHeight = 200;
    EXPECT_EQ(runHost(options).code, 0);
    auto small = readPng((folder / "out" / "small.png").string());
    ASSERT_TRUE(small);
    EXPECT_EQ(small->width(), 320);
    EXPECT_EQ(small->height(), 200);
}

TEST(HeadlessHostTest, RunsAreSeededWithZeroUnlessToldOtherwise) {
    // Returns the first number drawn after a run with the given seed. The generator belongs to the
    // process, so what the run left behind can be read here.
    auto drawAfter = [](std::optional<std::uint64_t> seed) {
        // Puts the generator in a known state other than seed 0. If a run without a seed did not
        // seed at all, its draws would follow on from 12345 and differ from those of seed 0.
        randomSource().seed(12345);
        HeadlessOptions options;
        options.scriptPath = SCRIPTS + "waitms.txt";
        options.seed = seed;
        EXPECT_EQ(runHost(options).code, 0);
        return randomSource().next();
    };
    const double unseeded = drawAfter(std::nullopt);
    EXPECT_EQ(unseeded, drawAfter(0));
    EXPECT_NE(unseeded, drawAfter(7));
    // The same seed must give the same state after the run, which is what makes a scripted run
    // repeatable.
    EXPECT_EQ(drawAfter(7), drawAfter(7));
}

// Builds the demo by hand, without the host, because the cursor is a matter of the stage and no
// script command is used to read it.
TEST(HeadlessDemoTest, TheStartButtonAsksForTheHandCursor) {
    VirtualClock clock(30);
    Runtime runtime(clock);
    auto library = ClipLibrary::make();
    ASSERT_TRUE(library->loadDirectory(DEMO_ASSETS + "/clips").ok());
    std::string error;
    auto root = createGameRoot(*library, runtime.stage(), error);
    ASSERT_TRUE(root) << error;
    // createGameRoot has already put the root on the stage; the pointer could not find the button
    // otherwise.
    EXPECT_EQ(root->parent(), &runtime.stage());
    // Looks for a point where a press would really reach the button, so the test does not depend
    // on the layout of the demo.
    std::optional<Point> p = findTapPoint(runtime.stage(), *resolvePath(*root, "startBtn").object);
    ASSERT_TRUE(p);
    // The wish for the hand cursor follows from what lies under the pointer, so the move has to
    // come before the question.
    runtime.stage().pointerMove(*p);
    EXPECT_TRUE(runtime.stage().wantsHandCursor());
}

using tav::test::runArgs;

TEST(HeadlessCommandLineTest, RefusesWhatThisBuildCannotDo) {
    struct Case {
        std::vector<const char*> args;
        const char* message;
    };
    // The cases below keep pointers into this text, so it must be declared before them and stay
    // unchanged.
    const std::string script = SCRIPTS + "waitms.txt";
    const Case cases[] = {
        {{"--headless", "--script", script.c_str(), "--scale", "2"}, "tavirelle: --scale is for the window"},
        {{"--headless"}, "--headless needs --script FILE"},
        {{"--headless", "--script", script.c_str(), "--fps", "0"}, "--fps"},
        {{"--headless", "--script", script.c_str(), "--seed", "x"}, "--seed"},
        {{"--headless", "--script", script.c_str(), "--colour"}, "--colour"},
    };
    for (const Case& c : cases) {
        // A new text for each case, so that a message from an earlier one cannot satisfy the
        // search.
        std::string err;
        EXPECT_EQ(runArgs(c.args, err), 2);
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
    }
}

TEST(HeadlessCommandLineTest, PassesItsOptionsToTheHost) {
    std::string err;
    // At 10 fps the frame at 100 ms is the first one, so the spinner has moved one frame only.
    const std::string script = SCRIPTS + "waitms.txt";
    // The script expects the spinner on frame 4, so this run fails with 1. The line and the frame
    // in the message show that the script ran at the given rate, not that an option was refused.
    EXPECT_EQ(
        runArgs({"--headless", "--script", script.c_str(), "--fps", "10", "--assets", DEMO_ASSETS.c_str()},
                err),
        1);
    EXPECT_NE(err.find(script + ":5: expect-frame: expected \"spinner\" on frame 4, found frame 2"),
              std::string::npos)
        << err;
    // At 30 fps three frames are due within 100 ms, at about 33, 67 and 100 ms. They take the
    // spinner from frame 1 to frame 4, and the same script passes.
    EXPECT_EQ(
        runArgs({"--headless", "--script", script.c_str(), "--fps", "30", "--assets", DEMO_ASSETS.c_str()},
                err),
        0)
        << err;
    // The folder above the demo is no usable assets folder, so 2 shows that --assets is used as
    // given and not replaced by a default.
    EXPECT_EQ(runArgs({"--headless", "--script", script.c_str(), "--assets", TAVIRELLE_TEST_DATA}, err), 2);
}

// Runs the built program with the real game's assets, so it covers what the other tests bypass:
// the program's entry, the log file and the process's exit code.
TEST(HeadlessBinaryTest, PlaysTheGameFromTheTitleToTheLevelSelectAndWritesTheLogFile) {
    test::TempFolder temp;
    const std::filesystem::path& dir = temp.path();
    const std::filesystem::path logFile = dir / "run.log";
    const std::filesystem::path errFile = dir / "stderr.txt";
    const std::string script = std::string(TAVIRELLE_SOURCE_DIR) + "/assets/scripts/title-to-levelselect.txt";
    // Paths stand in single quotes so that the shell leaves spaces in them alone. The error output
    // goes to a file of its own, which is read back below.
    const std::string cmd = std::string("'") + TAVIRELLE_BINARY + "' --headless --script '" + script +
                            "' --seed 3 --shots '" + dir.string() + "' --log '" + logFile.string() + "' 2>'" +
                            errFile.string() + "'";
    const int status = std::system(cmd.c_str());
    // std::system returns a wait status, not an exit code. WEXITSTATUS has a meaning only after a
    // normal exit, so a crash must stop the test here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    std::ifstream log(logFile);
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);)
        lines.push_back(line);
    // Each line must be in the log somewhere; their order is not checked.
    for (const char* expected : {"ddfun1", "playFun", "stnbtnfun1", "Levelupfun", "Levelupfun1", "tweedsfun"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;
    std::ifstream err(errFile);
    std::stringstream errText;
    errText << err.rdbuf();
    // A run that plays to the end of its script says nothing on the error output.
    EXPECT_EQ(errText.str(), "");
    for (const char* shot : {"title.png", "levelselect.png"})
        EXPECT_TRUE(std::filesystem::exists(dir / shot)) << shot;
}

} // namespace
} // namespace tav::app
