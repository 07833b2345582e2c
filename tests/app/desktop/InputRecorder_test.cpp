// The window's input written as an input script, and what the game is given in its place.
#include "app/desktop/InputRecorder.h"

#include "app/InputScript.h"
#include "platform/events/KeyEvent.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>

namespace tav::app {
namespace {

using K = InputEvent::Kind;

/// The script lines after the header comments.
std::vector<std::string> commandLines(const std::string& text) {
    // Blank lines and lines starting with '#' are left out, so the tests compare commands without
    // depending on the header's wording.
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line.front() != '#') lines.push_back(line);
    return lines;
}

TEST(InputRecorderTest, WritesTheSeedTheInputAndTheFramesBetween) {
    std::ostringstream out;
    // Holds what each record() call hands back for the game, to be checked against the script text
    // further down.
    std::vector<std::vector<InputEvent>> given;
    {
        // The seed is the largest 64-bit unsigned value, which a signed integer or a double could
        // not carry unchanged. The recorder lives in an inner block so that its destructor has run
        // before `out` is read.
        InputRecorder recorder(out, 18446744073709551615u, 60);
        recorder.frameDone();
        recorder.frameDone();
        // Finished frames are only counted until something else has to be written, so the two
        // above come out as a single "wait 2" ahead of this move.
        given.push_back(recorder.record({K::PointerMove, {10.5, 20}, 0}));
        // The pointer is already at this point, so "down" needs no move line and the game gets one
        // event.
        given.push_back(recorder.record({K::PointerDown, {10.5, 20}, 0})); // where the pointer is
        recorder.frameDone();
        // The sum is not exactly 0.3 as a double, and it takes 17 digits to write it so that it
        // reads back the same.
        given.push_back(recorder.record({K::PointerUp, {0.1 + 0.2, 599.75}, 0})); // away from it
        given.push_back(recorder.record({K::KeyDown, {}, 'A'}));                  // no script name: dropped
        // The script has one "key back" line for a press and release together, so the game gets
        // both events now and nothing when the real release comes.
        given.push_back(recorder.record({K::KeyDown, {}, Keys::BACK})); // pressed and released at once
        given.push_back(recorder.record({K::KeyUp, {}, Keys::BACK}));
        for (int i = 0; i < 5; ++i)
            recorder.frameDone();
    } // the trailing frames are written when the recorder ends

    EXPECT_EQ(
        commandLines(out.str()),
        (std::vector<std::string>{"seed 18446744073709551615", "wait 2", "move 10.5 20", "down", "wait 1",
                                  "move 0.30000000000000004 599.75", "up", "key back", "wait 5"}));
    // The header names the command that replays the script, with the frame rate given to the
    // constructor.
    EXPECT_NE(out.str().find("tavirelle --headless --fps 60 --script FILE"), std::string::npos) << out.str();

    // ASSERT rather than EXPECT where an index follows, because a shorter list would be read past
    // its end.
    ASSERT_EQ(given.size(), 6u);
    EXPECT_EQ(given[0].size(), 1u);
    ASSERT_EQ(given[1].size(), 1u);
    EXPECT_EQ(given[1][0].kind, K::PointerDown);
    ASSERT_EQ(given[2].size(), 2u) << "a release away from the pointer is a move there first";
    EXPECT_EQ(given[2][0].kind, K::PointerMove);
    EXPECT_EQ(given[2][1].kind, K::PointerUp);
    EXPECT_EQ(given[2][1].point, (Point{0.1 + 0.2, 599.75}));
    EXPECT_TRUE(given[3].empty());
    ASSERT_EQ(given[4].size(), 2u);
    EXPECT_EQ(given[4][0].kind, K::KeyDown);
    EXPECT_EQ(given[4][1].kind, K::KeyUp);
    EXPECT_TRUE(given[5].empty());

    // What was written reads back as the same commands, numbers included.
    ParsedScript script = parseInputScript(out.str());
    ASSERT_TRUE(script.ok()) << script.error;
    EXPECT_EQ(script.seed, 18446744073709551615u);
    EXPECT_DOUBLE_EQ(script.commands[5].y, 599.75);
    // EXPECT_EQ demands the very same double, where EXPECT_DOUBLE_EQ would let the last few bits
    // differ.
    EXPECT_EQ(script.commands[5].x, 0.1 + 0.2);
}

TEST(InputRecorderTest, AFirstPressMovesThePointerThereAndNumbersReadBackExactly) {
    std::ostringstream out;
    InputRecorder recorder(out, 0, 30);
    // The press is at 0,0, so a recorder that took its unset position for 0,0 would leave out the
    // move.
    EXPECT_EQ(recorder.record({K::PointerDown, {0, 0}, 0}).size(), 2u) << "no pointer input came before";
    recorder.finish();
    // A second finish() must add nothing, which the comparison of the whole text below confirms.
    recorder.finish();
    // Input still reaches the game after finish(), though it is no longer written.
    EXPECT_TRUE(recorder.record({K::PointerMove, {1, 1}, 0}).size() == 1u);
    EXPECT_EQ(commandLines(out.str()), (std::vector<std::string>{"seed 0", "move 0 0", "down"}))
        << "nothing is written after finish()";

    // The values try a fraction without end, a negative exponent, a number just under 800 and the
    // smallest positive double. Each must survive the trip through text without losing a bit.
    for (double v : {1.0 / 3, -2.5e-7, 799.9999999999999, std::numeric_limits<double>::denorm_min()}) {
        ParsedScript s = parseInputScript("move " + scriptNumber(v) + " 0");
        ASSERT_TRUE(s.ok()) << s.error;
        EXPECT_EQ(s.commands[0].x, v) << scriptNumber(v);
    }
}

} // namespace
} // namespace tav::app
