/*
 * Checks how parseInputScript turns script text into a list of ScriptCommand values, or into one
 * error with its line number. Single commands go through parseOne, which insists on exactly one
 * parsed command, while tests about line counting, errors and seeds parse whole scripts. A script
 * is accepted or rejected as a whole: a bad line leaves no commands behind, even when the lines
 * before it were good.
 */
#include "app/InputScript.h"

#include "platform/events/KeyEvent.h"

#include <gtest/gtest.h>

namespace tav::app {
namespace {

using Kind = ScriptCommand::Kind;

// Uses EXPECT rather than ASSERT because gtest's ASSERT macros need a function returning void.
// When parsing fails it returns a default command, so front() is not called on an empty vector and
// the caller's own checks fail in the ordinary way.
ScriptCommand parseOne(const std::string& line) {
    ParsedScript s = parseInputScript(line);
    EXPECT_TRUE(s.ok()) << line << " -> " << s.error;
    EXPECT_EQ(s.commands.size(), 1u) << line;
    return s.commands.empty() ? ScriptCommand{} : s.commands.front();
}

TEST(InputScriptTest, ReadsEveryCommandWithItsArguments) {
    EXPECT_EQ(parseOne("wait 12").count, 12);
    EXPECT_EQ(parseOne("waitms 0").kind, Kind::WaitMs);

    ScriptCommand move = parseOne("move -2.5 1e2");
    EXPECT_EQ(move.kind, Kind::Move);
    EXPECT_DOUBLE_EQ(move.x, -2.5);
    // Coordinates take a sign, a fraction and an exponent, so 1e2 reads as 100; the counts tested
    // further down accept whole numbers only.
    EXPECT_DOUBLE_EQ(move.y, 100);

    ScriptCommand drag = parseOne("drag 10 20 4");
    EXPECT_EQ(drag.kind, Kind::Drag);
    EXPECT_DOUBLE_EQ(drag.x, 10);
    EXPECT_DOUBLE_EQ(drag.y, 20);
    EXPECT_EQ(drag.count, 4);

    ScriptCommand frame = parseOne("expect-frame lpanel/lbtn1 3");
    EXPECT_EQ(frame.kind, Kind::ExpectFrame);
    EXPECT_EQ(frame.path, "lpanel/lbtn1");
    EXPECT_EQ(frame.count, 3);

    EXPECT_EQ(parseOne("tap .").path, ".");
    EXPECT_EQ(parseOne("press a/b").kind, Kind::Press);
    EXPECT_EQ(parseOne("expect-hidden a").kind, Kind::ExpectHidden);
    EXPECT_EQ(parseOne("expect-visible a").kind, Kind::ExpectVisible);
    EXPECT_EQ(parseOne("expect-label done").text, "done");
    EXPECT_EQ(parseOne("shot out.png").text, "out.png");
    EXPECT_EQ(parseOne("release").kind, Kind::Release);
    EXPECT_EQ(parseOne("down").kind, Kind::Down);
    EXPECT_EQ(parseOne("up").kind, Kind::Up);

    ScriptCommand moveTo = parseOne("move-to doll/tat/lips/htarea/#3");
    // A path stays one unsplit string here. Its slashes and the # step are taken apart later, by
    // resolvePath.
    EXPECT_EQ(moveTo.kind, Kind::MoveTo);
    EXPECT_EQ(moveTo.path, "doll/tat/lips/htarea/#3");
    ScriptCommand dump = parseOne("dump .");
    EXPECT_EQ(dump.kind, Kind::Dump);
    EXPECT_EQ(dump.path, ".");

    EXPECT_EQ(parseOne("key back").keyCode, Keys::BACK);
    EXPECT_EQ(parseOne("key menu").keyCode, Keys::MENU);
    EXPECT_EQ(parseOne("key home").keyCode, Keys::HOME);
}

TEST(InputScriptTest, TextIsTheRestOfTheLineTrimmedAtBothEnds) {
    // The three spaces after the command word and the blanks at the end go, but double spaces and
    // the tab inside the text must survive, since expect-log compares whole lines.
    ScriptCommand log = parseOne("log   demo:  two  spaces\tinside \t");
    EXPECT_EQ(log.kind, Kind::Log);
    EXPECT_EQ(log.text, "demo:  two  spaces\tinside");
    // A # opens a comment only as the first character of a line that isn't blank, so text
    // arguments may contain it.
    EXPECT_EQ(parseOne("expect-log # not a comment").text, "# not a comment");
}

TEST(InputScriptTest, SkipsBlankAndCommentLinesButCountsThemAndAcceptsCrLf) {
    ParsedScript s = parseInputScript("# title\r\n\r\n   \n  # indented comment\nwait 1\r\n\tup\nlog a\r\n");
    ASSERT_TRUE(s.ok()) << s.error;
    ASSERT_EQ(s.commands.size(), 3u);
    EXPECT_EQ(s.commands[0].line, 5);
    EXPECT_EQ(s.commands[1].line, 6);
    EXPECT_EQ(s.commands[1].kind, Kind::Up);
    EXPECT_EQ(s.commands[2].text, "a");
    EXPECT_TRUE(parseInputScript("").ok());
}

TEST(InputScriptTest, BadLinesNameTheLineAndWhatIsWrong) {
    struct Case {
        const char* line;
        const char* message;
    };
    // Messages are matched as substrings, so some rows give only the part that matters. Numbers
    // too large for the integer type count as not whole, whereas those that can be read but pass a
    // command's limit are told the limit.
    const Case cases[] = {
        {"jump 3", "unknown command \"jump\""},
        {"Wait 3", "unknown command \"Wait\""},
        {"wait", "wait: expected 1 argument, found 0"},
        {"wait 1 2", "wait: expected 1 argument, found 2"},
        {"down 3", "down: expected 0 arguments, found 1"},
        {"move 1", "move: expected 2 arguments, found 1"},
        {"wait x", "wait: \"x\" is not a whole number"},
        {"wait 2.5", "wait: \"2.5\" is not a whole number"},
        {"wait 10ms", "wait: \"10ms\" is not a whole number"},
        {"waitms -1", "waitms: N must be at least 0"},
        {"wait 99999999999999999999", "is not a whole number"},
        {"move 1 y", "move: \"y\" is not a number"},
        {"move nan 1", "move: \"nan\" is not a number"},
        {"move 1 inf", "move: \"inf\" is not a number"},
        {"drag 1 2 0", "drag: STEPS must be at least 1"},
        {"drag 1 2 4000000000", "drag: STEPS must be at most 10000, found 4000000000"},
        {"waitms 99999999999", "waitms: N must be at most 3600000, found 99999999999"},
        {"wait 108001", "wait: N must be at most 108000"},
        {"expect-frame a 100001", "the frame must be at most 100000"},
        {"expect-frame a 0", "the frame must be at least 1"},
        {"key escape", "key: unknown key \"escape\""},
        {"log", "log: missing TEXT"},
        {"expect-log   ", "expect-log: missing TEXT"},
        {"tap a//b", "tap: path \"a//b\" has an empty name"},
        {"expect-visible /a", "has an empty name"},
        {"press a/", "has an empty name"},
        {"shot", "shot: expected 1 argument"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ParsedScript s = parseInputScript(std::string("# header\nwait 1\n") + c.line + "\nwait 1\n");
        EXPECT_FALSE(s.ok());
        EXPECT_EQ(s.errorLine, 3);
        EXPECT_NE(s.error.find(c.message), std::string::npos) << s.error;
        EXPECT_TRUE(s.commands.empty());
    }
}

TEST(InputScriptTest, ASeedBeforeEveryOtherCommandSeedsTheRun) {
    ParsedScript none = parseInputScript("wait 1\n");
    EXPECT_FALSE(none.seed);

    ParsedScript seeded = parseInputScript("# recorded\n\nseed 18446744073709551615\nwait 1\n");
    ASSERT_TRUE(seeded.ok()) << seeded.error;
    // This is the largest unsigned 64-bit value; the table below shows that one more is rejected
    // rather than wrapped round to 0.
    EXPECT_EQ(seeded.seed, 18446744073709551615u);
    // The seed is stored in the script's seed field and also stays in the list as a command, so it
    // counts towards the size.
    ASSERT_EQ(seeded.commands.size(), 2u);
    EXPECT_EQ(seeded.commands[0].kind, Kind::Seed);
    EXPECT_EQ(commandName(Kind::Seed), "seed");

    const struct {
        const char* script;
        int line;
        const char* message;
    } bad[] = {
        {"seed -1", 1, "seed: \"-1\" is not a seed (a whole number from 0 to 18446744073709551615)"},
        {"seed 18446744073709551616", 1, "is not a seed"},
        {"seed 0x10", 1, "is not a seed"},
        {"seed", 1, "seed: expected 1 argument, found 0"},
        {"wait 1\nseed 3", 2, "seed: must come before every other command"},
        {"seed 1\nseed 2", 2, "seed: must come before every other command"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.script);
        ParsedScript s = parseInputScript(c.script);
        EXPECT_EQ(s.errorLine, c.line);
        EXPECT_NE(s.error.find(c.message), std::string::npos) << s.error;
    }
}

} // namespace
} // namespace tav::app
