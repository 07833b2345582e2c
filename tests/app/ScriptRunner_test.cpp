/*
 * Plays input scripts through ScriptRunner against a small clip tree and checks what reaches the
 * stage, the log, the message stream and the exit code. Most tests call play(), which parses a
 * text and runs it in a fresh runner on the shared runtime, so pointer position, ticks and log
 * lines carry over between calls. Time moves only when a wait command or a test steps frames on
 * the VirtualClock. The result is 0 when all went well, 1 for a check that did not hold, 2 for a
 * command that could not be carried out, or the application's own exit code.
 */
#include "app/ProcessMemory.h"
#include "app/ScriptRunner.h"

#include "app/ObjectPath.h"

#include "platform/Runtime.h"
#include "platform/display/Clip.h"
#include "platform/events/KeyEvent.h"
#include "platform/events/MouseEvent.h"
#include "platform/io/DebugLog.h"
#include "platform/io/Png.h"
#include "platform/media/SilentSoundSystem.h"
#include "platform/media/Sound.h"
#include "platform/time/Clock.h"
#include "support/TempFolder.h"
#include "support/TestSymbols.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>

namespace tav::app {
namespace {

// A stopped root clip on frame 1 of "intro"/"play"/"done", holding a clip "panel" (a 50-square at 100,100)
// with a clip "button" (a 20-square at its origin), and a bare shape "art".
class ScriptRunnerTest : public ::testing::Test {
  protected:
    // Members are constructed in the order they are declared, and the runtime is built on the
    // clock, so the clock has to come first.
    VirtualClock clock{30};
    Runtime runtime{clock};
    // Lines written with trace() or by the log command land here, and both expect-log and logged()
    // look them up.
    LogRecorder log;
    std::shared_ptr<Clip> root;
    std::ostringstream messages;

    ScriptRunnerTest() {
        // Symbols are built from the inside out, because each clip() call needs the finished
        // symbol of the clip it places. The plain square is 10 wide, so scales of 2 and 5 give the
        // button and panel their sizes, and the unscaled "art" at 400 has its centre at 405.
        auto library = ClipLibrary::make();
        test::SymbolBuilder button("Button", 1);
        button.square(1, "", 1, 1, {0, 0, 2, 2});
        const Symbol* buttonSym = test::add(*library, button);
        test::SymbolBuilder panel("Panel", 1);
        panel.square(1, "", 1, 1, {0, 0, 5, 5}).clip(2, buttonSym, "button", 1, 1, {}, 1);
        const Symbol* panelSym = test::add(*library, panel);
        test::SymbolBuilder rootB("Root", 3);
        rootB.label("intro", 1).label("play", 2).label("done", 3);
        rootB.clip(1, panelSym, "panel", 1, 3, {100, 100}).square(2, "art", 1, 3, {400, 400});
        test::add(*library, rootB);
        root = library->create("Root");
        // Without the stop, the root would play on during waits, and checks that expect frame 1 or
        // the label "intro" would depend on how many frames had run.
        root->stop();
        runtime.stage().addChild(root);
    }

    // The parsed script must live until run() returns, which is why it has a name here. A text
    // that doesn't parse is reported by the EXPECT and leaves no commands to run.
    int play(const std::string& text) {
        ParsedScript script = parseInputScript(text);
        EXPECT_TRUE(script.ok()) << script.error;
        return ScriptRunner(runtime, clock, root, log, "t.txt", messages).run(script.commands);
    }
    // Compares whole lines, so part of a logged line does not count.
    bool logged(const std::string& line) const {
        return std::find(log.lines().begin(), log.lines().end(), line) != log.lines().end();
    }
};

TEST_F(ScriptRunnerTest, WaitmsRunsTheFramesThatFallDueWithinTheTime) {
    struct Case {
        int fps;
        int framesBefore;
        int ms;
        std::uint64_t frames;
    };
    // Frame n falls due at n × 1000 / fps milliseconds, rounded down, and a frame due exactly at
    // the end of the time is included. At 30 fps after two frames the clock stands at 66, so 34 ms
    // reaches 100 and takes in one frame, while 32 ms from the start stops just short of the first
    // frame at 33.
    const Case cases[] = {
        {30, 0, 100, 3},                                                   // 33, 66, 100
        {30, 0, 0, 0},   {30, 0, 32, 0},  {30, 0, 33, 1}, {30, 1, 100, 3}, // from 33: 66, 100, 133
        {30, 2, 34, 1},                                                    // from 66: 100 only
        {60, 0, 100, 6}, {7, 0, 1000, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.fps << " fps, " << c.framesBefore << " frames before, " << c.ms << " ms");
        // The frame rate is fixed when clock and runtime are made, so each case gets its own pair,
        // both at the same rate. Only the root, log and message stream come from the fixture.
        VirtualClock vc(c.fps);
        Runtime rt(vc, RuntimeConfig{800, 600, c.fps});
        ScriptRunner runner(rt, vc, root, log, "t.txt", messages);
        for (int i = 0; i < c.framesBefore; ++i)
            runner.step();
        // The frames stepped beforehand are already in the tick count, so the wait is measured as
        // a difference from here.
        const std::uint64_t before = rt.ticks();
        EXPECT_EQ(runner.run(parseInputScript("waitms " + std::to_string(c.ms)).commands), 0);
        EXPECT_EQ(rt.ticks() - before, c.frames);
        // The clock must have advanced once for each tick, earlier frames included; otherwise
        // timers and frames would drift apart.
        EXPECT_EQ(vc.frames(), static_cast<std::int64_t>(c.framesBefore + c.frames));
    }
}

TEST_F(ScriptRunnerTest, WaitRunsExactlyThatManyFrames) {
    // A wait of 0 is allowed and runs no frame, so the total is 4.
    EXPECT_EQ(play("wait 0\nwait 4"), 0);
    EXPECT_EQ(runtime.ticks(), 4u);
    EXPECT_EQ(clock.frames(), 4);
}

TEST_F(ScriptRunnerTest, PointerCommandsAreDeliveredBeforeTheNextCommand) {
    std::vector<std::string> events;
    // The button covers 100 to 120 on the stage, so the pointer position 110,110 used below lies
    // on it.
    DisplayObject* button = resolvePath(*root, "panel/button").object;
    ASSERT_NE(button, nullptr);
    for (const char* type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK}) {
        button->addEventListener(type, Listener::make([&events](MouseEvent& e) {
                                     events.push_back(e.type() + "@" + std::to_string(int(e.stageX())) + "," +
                                                      std::to_string(int(e.stageY())));
                                 }));
    }
    // Each check between the commands sees what the command before it did.
    runtime.stage().addEventListener(MouseEvent::MOUSE_DOWN,
                                     Listener::make([this](MouseEvent&) { trace("down"); }));
    // expect-log can hold only if the press was delivered before the check ran. The last move must
    // not affect the release either, so the click is still reported at 110,110.
    EXPECT_EQ(play("move 110 110\ndown\nexpect-log down\nup\nmove 0 0"), 0) << messages.str();
    EXPECT_EQ(events, (std::vector<std::string>{"mouseDown@110,110", "mouseUp@110,110", "click@110,110"}));
    // No frame has run at this point, so pointer events are delivered by the command itself and
    // don't wait for a tick.
    EXPECT_EQ(runtime.ticks(), 0u);
    EXPECT_EQ(runtime.stage().pointer(), (Point{0, 0}));
}

TEST_F(ScriptRunnerTest, TapPressAndReleaseLandOnTheNamedObject) {
    DisplayObject* button = resolvePath(*root, "panel/button").object;
    std::vector<std::string> events;
    for (const char* type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK}) {
        // Listening on the stage catches events that bubble up from any object, and target() then
        // tells whether the button was the one hit.
        runtime.stage().addEventListener(type, Listener::make([&events, button](MouseEvent& e) {
                                             events.push_back(e.type() +
                                                              (e.target() == button ? " button" : " other"));
                                         }));
    }
    // A tap is a complete press and release, giving down, up and click. Press stops after the down
    // and leaves the pointer held until release adds the up and the click, so both routes yield
    // the same three events.
    EXPECT_EQ(play("tap panel/button\npress panel/button\nrelease"), 0) << messages.str();
    EXPECT_EQ(events, (std::vector<std::string>{"mouseDown button", "mouseUp button", "click button",
                                                "mouseDown button", "mouseUp button", "click button"}));
    EXPECT_FALSE(runtime.stage().isPointerDown());
}

TEST_F(ScriptRunnerTest, DragMovesInEvenStepsFromThePointer) {
    std::vector<Point> moves;
    runtime.stage().addEventListener(MouseEvent::MOUSE_MOVE, Listener::make([&moves](MouseEvent& e) {
                                         moves.push_back({e.stageX(), e.stageY()});
                                     }));
    EXPECT_EQ(play("move 10 10\ndown"), 0);
    // Drops the move to 10,10, so that only the moves made by the drag are compared.
    moves.clear();
    EXPECT_EQ(play("drag 40 70 3"), 0);
    // From 10,10 to 40,70 in three steps is 30 / 3 = 10 across and 60 / 3 = 20 down each time, and
    // the last step lands exactly on the goal. The start comes from the stage's pointer, since
    // this runner is a new one.
    EXPECT_EQ(moves, (std::vector<Point>{{20, 30}, {30, 50}, {40, 70}}));
    // A drag neither presses nor releases, so the button pressed earlier is still down and a
    // script has to end the drag with up.
    EXPECT_TRUE(runtime.stage().isPointerDown());
}

TEST_F(ScriptRunnerTest, MoveToPutsThePointerOnTheShapeWithoutPressingEvenWhenHidden) {
    std::vector<std::string> seen;
    for (const char* type : {MouseEvent::MOUSE_MOVE, MouseEvent::MOUSE_DOWN})
        runtime.stage().addEventListener(
            type, Listener::make([&seen](MouseEvent& e) { seen.push_back(e.type()); }));
    // A tap would refuse a hidden object, but move-to only needs its drawn shape.
    root->getChildByName("art")->setVisible(false);
    EXPECT_EQ(play("move-to art"), 0) << messages.str();
    EXPECT_EQ(runtime.stage().pointer(), (Point{405, 405}));
    EXPECT_EQ(play("move-to panel/#0"), 0) << messages.str();
    // Child #0 is the panel's own square, 100 to 150, and the result is its centre.
    EXPECT_EQ(runtime.stage().pointer(), (Point{125, 125}));
    EXPECT_EQ(seen, (std::vector<std::string>{"mouseMove", "mouseMove"}));
}

TEST_F(ScriptRunnerTest, DumpListsTheSubtreeOneTabSeparatedLineEach) {
    std::ostringstream out;
    root->getChildByName("panel")->setAlpha(0.25);
    root->getChildByName("panel")->asContainer()->getChildByName("button")->setVisible(false);
    ParsedScript script = parseInputScript("dump panel");
    ASSERT_TRUE(script.ok());
    ScriptRunner runner(runtime, clock, root, log, "t.txt", messages);
    // What dump prints goes to this stream, while failures go to the messages stream given to the
    // constructor.
    runner.setOutput(out);
    EXPECT_EQ(runner.run(script.commands), 0) << messages.str();
    // The columns are path, type, current and total frames, visibility, alpha and bounds in stage
    // coordinates. Visibility and alpha are the object's own: the Shape in the hidden button still
    // says visible, and the panel's 0.25 is not passed on to its children.
    EXPECT_EQ(out.str(), "panel\tClip\t1/1\tvisible\t0.25\t100 100 50 50\n"
                         "panel/#0\tShape\t-\tvisible\t1\t100 100 50 50\n"
                         "panel/button\tClip\t1/1\thidden\t1\t100 100 20 20\n"
                         "panel/button/#0\tShape\t-\tvisible\t1\t100 100 20 20\n");
}

TEST_F(ScriptRunnerTest, MemoryPrintsThisProcesssResidentAndPeakMemory) {
    std::ostringstream out;
    ParsedScript script = parseInputScript("memory");
    ASSERT_TRUE(script.ok());
    ScriptRunner runner(runtime, clock, root, log, "t.txt", messages);
    runner.setOutput(out);
    EXPECT_EQ(runner.run(script.commands), 0) << messages.str();
    // Where the system gives no figures, the command would print the other wording, so this check
    // names that cause before the pattern fails.
    std::optional<ProcessMemory> now = currentProcessMemory();
    ASSERT_TRUE(now.has_value()) << "this system reports no process memory";
    // The amounts change from run to run, so only the form is matched, with a first digit from 1
    // to 9 to rule out zero.
    EXPECT_THAT(out.str(), ::testing::MatchesRegex("memory: rss [1-9][0-9]* kB, peak [1-9][0-9]* kB\n"));
}

TEST_F(ScriptRunnerTest, KeysGoDownThenUp) {
    std::vector<std::string> keys;
    for (const char* type : {KeyEvent::KEY_DOWN, KeyEvent::KEY_UP}) {
        runtime.stage().addEventListener(type, Listener::make([&keys](KeyEvent& e) {
                                             keys.push_back(e.type() +
                                                            (e.keyCode() == Keys::MENU ? " menu" : " ?"));
                                         }));
    }
    // One key command produces both events, in this order, so a script has no separate way to hold
    // a key down here.
    EXPECT_EQ(play("key menu"), 0);
    EXPECT_EQ(keys, (std::vector<std::string>{"keyDown menu", "keyUp menu"}));
}

TEST_F(ScriptRunnerTest, ChecksThatHold) {
    // The label "play" starts at frame 2, which is what the label and frame checks below expect.
    // The panel has a single frame of its own and stays on frame 1.
    root->gotoAndStop("play");
    EXPECT_EQ(play("log marker one\n"
                   "expect-log marker one\n"
                   "expect-label play\n"
                   "expect-frame . 2\n"
                   "expect-frame panel 1\n"
                   "expect-visible panel/button\n"
                   "expect-visible art"),
              0)
        << messages.str();
    // Checks that hold write nothing, so whatever appears in messages points to a problem.
    EXPECT_EQ(messages.str(), "");
}

TEST_F(ScriptRunnerTest, AFailedOrBadCommandStopsTheRunNamingTheLine) {
    struct Case {
        const char* name;
        std::function<void(Clip&)> setup;
        const char* command;
        // Code 1 means the check ran and found something else; code 2 means the command could not
        // be carried out. That is why expect-hidden gives 1 for a visible object but 2 for a path
        // that leads nowhere.
        int code;
        const char* message;
    };
    auto none = [](Clip&) {};
    // The unwritable shot uses /dev/null as a folder, which fails because it is a device and can't
    // hold files. A row that checks visibility hides the panel rather than the button, so the
    // message has to name the ancestor that is the cause.
    const Case cases[] = {
        {"label", none, "expect-label done", 1,
         "t.txt:2: expect-label: expected the root on label \"done\", found \"intro\""},
        {"frame", none, "expect-frame . 3", 1,
         "t.txt:2: expect-frame: expected \".\" on frame 3, found frame 1"},
        {"frame of a shape", none, "expect-frame art 1", 1,
         "expected \"art\" to be a clip on frame 1, found a Shape"},
        {"visible", [](Clip& r) { r.getChildByName("panel")->setVisible(false); },
         "expect-visible panel/button", 1,
         "t.txt:2: expect-visible: expected \"panel/button\" to be visible, but its ancestor \"panel\" is "
         "not visible"},
        {"off stage", [](Clip& r) { r.parent()->removeChild(&r); }, "expect-visible art", 1,
         "it is not on the stage"},
        {"hidden", none, "expect-hidden art", 1,
         "t.txt:2: expect-hidden: expected \"art\" to be hidden, but it is visible"},
        {"log", none, "expect-log never written", 1,
         "t.txt:2: expect-log: expected the log line \"never written\"; 1 line(s) written, the last "
         "\"before\""},
        {"log is whole lines", none, "expect-log befor", 1, "expected the log line \"befor\""},
        {"unknown path", none, "expect-hidden panel/nope", 2,
         "t.txt:2: expect-hidden: no object \"panel/nope\": \"panel\" has no child named \"nope\""},
        {"move-to nothing drawn", [](Clip& r) { r.addChild(std::make_shared<Clip>())->setName("empty"); },
         "move-to empty", 2, "t.txt:2: move-to: no point of \"empty\"'s drawn shape was found"},
        {"dump unknown path", none, "dump nope", 2, "t.txt:2: dump: no object \"nope\""},
        {"tap a shape", none, "tap art", 2, "t.txt:2: tap: no point where a press reaches \"art\""},
        {"tap hidden", [](Clip& r) { r.getChildByName("panel")->setVisible(false); }, "press panel", 2,
         "no point where a press reaches \"panel\" (it is not visible)"},
        {"shot that cannot be written", none, "shot /dev/null/a.png", 2,
         "t.txt:2: shot: cannot write \"/dev/null/a.png\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share the fixture's root, so a setup that changes it affects the later rows
        // unless it is undone at the end of the loop.
        c.setup(*root);
        std::ostringstream out;
        ParsedScript script = parseInputScript(std::string("log before\n") + c.command + "\nlog after\n");
        ASSERT_TRUE(script.ok()) << script.error;
        // A new recorder for each case keeps the count in "1 line(s) written" right and lets the
        // whole list be compared at the end.
        LogRecorder caseLog;
        EXPECT_EQ(ScriptRunner(runtime, clock, root, caseLog, "t.txt", out).run(script.commands), c.code);
        const std::string said = out.str();
        EXPECT_NE(said.find(c.message), std::string::npos) << said;
        // The single line break shows that a failure is reported once, with no follow-up message
        // as the run ends.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_EQ(caseLog.lines(), std::vector<std::string>{"before"})
            << "nothing runs after the stopping line";
        // Undo the case's change for the next one.
        if (!root->parent()) runtime.stage().addChild(root);
        // Setting the flag is harmless for rows that never hid the panel. The clip named "empty"
        // stays in the root, where no later row looks at it.
        root->getChildByName("panel")->setVisible(true);
    }
}

TEST_F(ScriptRunnerTest, ShotWritesTheStageAsPngUnderTheShotsFolder) {
    namespace fs = std::filesystem;
    test::TempFolder temp;
    // The folder must not exist yet, so that the test covers its creation; "deeper" likewise has
    // to be made on the way to the second file.
    const fs::path folder = temp / "shots"; // made by the first shot
    ParsedScript script = parseInputScript("shot first.png\nshot deeper/second.png\n");
    ASSERT_TRUE(script.ok()) << script.error;
    ScriptRunner runner(runtime, clock, root, log, "t.txt", messages);
    // Has to be set before run(), because relative shot names are placed under this folder when
    // each command is carried out.
    runner.setShotsFolder(folder.string());
    ASSERT_EQ(runner.run(script.commands), 0) << messages.str();
    for (const char* name : {"first.png", "deeper/second.png"}) {
        auto png = readPng((folder / name).string());
        ASSERT_TRUE(png) << name;
        EXPECT_EQ(png->width(), 800);
        EXPECT_EQ(png->height(), 600);
        // The point (700, 50) lies clear of both the panel at 100 to 150 and "art" at 400 to 410,
        // so only the stage background can show there.
        EXPECT_EQ(png->pixel(700, 50), 0xFFFFFFFFu); // the white stage
    }
}

TEST_F(ScriptRunnerTest, AnApplicationExitStopsAtOnceWithItsCode) {
    runtime.stage().addEventListener(KeyEvent::KEY_DOWN,
                                     Listener::make([this](KeyEvent&) { runtime.application().exit(3); }));
    // The exit is asked for inside the key-down listener, so the runner has to look for it after
    // delivering events and not just between frames.
    EXPECT_EQ(play("key home\nlog after"), 3);
    EXPECT_EQ(messages.str(), "application exited with code 3\n");
    EXPECT_FALSE(logged("after"));
}

TEST_F(ScriptRunnerTest, AnExitDuringAWaitEndsTheWaitOnThatFrame) {
    // At 30 fps the third frame falls at 100 ms, so the wait ends after 3 of its 30 frames. Exit
    // code 0 looks the same as a normal finish, and the tick count and the message tell the two
    // apart.
    setTimeout(100, [this] { runtime.application().exit(0); });
    EXPECT_EQ(play("wait 30\nlog after"), 0);
    EXPECT_EQ(runtime.ticks(), 3u); // the timer is due on the frame at 100 ms
    EXPECT_FALSE(logged("after"));
    EXPECT_EQ(messages.str(), "application exited with code 0\n");
}

TEST_F(ScriptRunnerTest, AnExitAskedForBeforeTheScriptRunsNothing) {
    // The exit is already pending when play() starts, so it has to be noticed before the first
    // command.
    runtime.application().exit(5);
    EXPECT_EQ(play("log first"), 5);
    EXPECT_FALSE(logged("first"));
}

// A host that hands control back between frames plays the same script a frame a call.
TEST_F(ScriptRunnerTest, PlayingAFrameAtATimeStopsAfterEachFrame) {
    ParsedScript script = parseInputScript("log a\nwait 2\nlog b\nwaitms 60\nexpect-label play\nlog c");
    ASSERT_TRUE(script.ok());
    ScriptRunner runner(runtime, clock, root, log, "t.txt", messages);
    // start() only takes up the commands; nothing runs until playFrame() is called.
    runner.start(script.commands);
    std::vector<std::uint64_t> ticksAfterCall;
    std::optional<int> code;
    // An empty result means a frame was run and more is to come, while a value is the exit code.
    // Commands that need no frame don't end a call: "log b" runs in the third call, just before
    // the frame of waitms. The fourth call meets the failed check and runs no frame, so it adds no
    // tick count.
    while (!(code = runner.playFrame()))
        ticksAfterCall.push_back(runtime.ticks());
    // wait 2, then the one frame due within 60 ms of 67 ms.
    EXPECT_EQ(ticksAfterCall, (std::vector<std::uint64_t>{1, 2, 3}));
    EXPECT_TRUE(logged("a") && logged("b"));
    EXPECT_FALSE(logged("c"));
    EXPECT_EQ(*code, 1) << "the failed check ends it as run() would";
    EXPECT_EQ(messages.str(),
              "t.txt:5: expect-label: expected the root on label \"play\", found \"intro\" (frame 1)\n");
    // Further calls repeat the code without running "log c" or another frame, so a host may call
    // once too often.
    EXPECT_EQ(runner.playFrame(), 1) << "and it stays ended";
    EXPECT_EQ(runtime.ticks(), 3u);
}

TEST_F(ScriptRunnerTest, ExpectSoundChecksWhatTheRecordingSoundServiceStarted) {
    // Without a recording service the command can't be judged at all, hence 2 and not 1.
    EXPECT_EQ(play("expect-sound clk"), 2) << "no sound service that records";
    EXPECT_NE(messages.str().find("t.txt:1: expect-sound: this run's sound service keeps no record"),
              std::string::npos)
        << messages.str();

    installSoundSystem(runtime, std::make_shared<SilentSoundSystem>());
    // Empties the stream, so the search below can't be satisfied by text from the earlier run.
    messages.str("");
    EXPECT_EQ(play("expect-sound clk"), 1);
    EXPECT_NE(messages.str().find("expected the sound \"clk\" to have started; no sound has started"),
              std::string::npos)
        << messages.str();
    // "pop" starts twice and "clk" once, with no script involved, since the check covers whatever
    // the installed service has recorded so far.
    Sound("pop").play();
    Sound("clk").play();
    Sound("pop").play();
    // Asking for "clk" before "pop" shows that the checks don't depend on the order in which the
    // sounds started.
    EXPECT_EQ(play("expect-sound clk\nexpect-sound pop"), 0) << messages.str();
    messages.str("");
    EXPECT_EQ(play("expect-sound bgSnd"), 1);
    // Each name is listed once, in the order of its first start, so the second "pop" adds nothing.
    EXPECT_NE(messages.str().find("started: \"pop\", \"clk\"\n"), std::string::npos) << messages.str();
}

} // namespace
} // namespace tav::app
