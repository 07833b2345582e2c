/*
 * Turns script text into a list of commands, or into one error with its line number.
 * parseInputScript cuts the text into lines and hands those with content to parseLine, which looks
 * the first word up in COMMANDS, checks the number of arguments against that row and converts them
 * by kind. Errors travel as strings, and an empty string means success. commandName reads the same
 * table backwards, so messages use the words that scripts use.
 */
#include "app/InputScript.h"

#include "app/ObjectPath.h"
#include "platform/events/KeyEvent.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace tav::app {

namespace {

using Kind = ScriptCommand::Kind;

// How a command's arguments are read: a list of words, or one text running to the end of the line.
struct CommandInfo {
    std::string_view name;
    Kind kind;
    std::string_view usage; ///< the arguments, as shown in messages
    int words;              ///< number of space-separated arguments; -1 for a TEXT argument
};

// A new command needs a row here, a Kind and a case in parseLine. The usage text is just shown,
// while the number beside it is what gets checked, so the two must agree: "X Y STEPS" goes with 3.
constexpr std::array COMMANDS{
    CommandInfo{"wait", Kind::Wait, "N", 1},
    CommandInfo{"waitms", Kind::WaitMs, "N", 1},
    CommandInfo{"move", Kind::Move, "X Y", 2},
    CommandInfo{"move-to", Kind::MoveTo, "PATH", 1},
    CommandInfo{"down", Kind::Down, "", 0},
    CommandInfo{"up", Kind::Up, "", 0},
    CommandInfo{"tap", Kind::Tap, "PATH", 1},
    CommandInfo{"press", Kind::Press, "PATH", 1},
    CommandInfo{"release", Kind::Release, "", 0},
    CommandInfo{"drag", Kind::Drag, "X Y STEPS", 3},
    CommandInfo{"key", Kind::Key, "back|menu|home", 1},
    CommandInfo{"shot", Kind::Shot, "FILE", 1},
    CommandInfo{"expect-label", Kind::ExpectLabel, "LABEL", 1},
    CommandInfo{"expect-frame", Kind::ExpectFrame, "PATH N", 2},
    CommandInfo{"expect-visible", Kind::ExpectVisible, "PATH", 1},
    CommandInfo{"expect-hidden", Kind::ExpectHidden, "PATH", 1},
    CommandInfo{"expect-log", Kind::ExpectLog, "TEXT", -1},
    CommandInfo{"expect-sound", Kind::ExpectSound, "NAME", 1},
    CommandInfo{"log", Kind::Log, "TEXT", -1},
    CommandInfo{"dump", Kind::Dump, "PATH", 1},
    CommandInfo{"seed", Kind::Seed, "N", 1},
    CommandInfo{"memory", Kind::Memory, "", 0},
};

// Bounds of the counts, so that a mistyped number cannot keep a run going for days: an hour of frames
// at 30 per second, an hour of clock, and a drag of more pointer moves than anyone would script.
constexpr std::int64_t MAX_WAIT_FRAMES = 108000;
constexpr std::int64_t MAX_WAIT_MS = 3600000;
constexpr std::int64_t MAX_DRAG_STEPS = 10000;
constexpr std::int64_t MAX_FRAME = 100000;

// Line ends do not count as blanks; parseInputScript has removed them before a line gets this far.
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Runs of blanks make no empty words: "move  3 4" gives "move", "3" and "4". The results are views
// into `s`, so its text must outlive them.
std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && isBlank(s[i]))
            ++i;
        std::size_t start = i;
        while (i < s.size() && !isBlank(s[i]))
            ++i;
        if (i > start) out.push_back(s.substr(start, i - start));
    }
    return out;
}

// The whole text has to be used up, so "12x" is refused. from_chars also takes no leading blank or
// "+", and reports a value too large for 64 bits as an error instead of wrapping.
std::optional<std::int64_t> parseInt(std::string_view s) {
    std::int64_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<double> parseNumber(std::string_view s) {
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars reads "inf" and "nan" as valid doubles, so they need a check of their own to keep
    // them out of pointer positions.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Parses one non-blank, non-comment line; returns the error text, or "" when `out` was filled in.
std::string parseLine(std::string_view line, ScriptCommand& out) {
    std::vector<std::string_view> parts = words(line);
    // Taking the front is valid because the caller skips empty lines; a line with content has at
    // least one word.
    std::string_view name = parts.front();
    const CommandInfo* info = nullptr;
    for (const CommandInfo& c : COMMANDS)
        if (c.name == name) info = &c;
    if (!info) return "unknown command \"" + std::string(name) + "\"";
    out.kind = info->kind;
    const std::string cmd(name);
    const std::string usage = cmd + (info->usage.empty() ? "" : " " + std::string(info->usage));

    if (info->words < 0) {
        // The text is cut from the line itself, not joined from `parts`, so blanks inside it
        // survive: "log  a   b" gives "a   b". Expected log lines are compared whole, so this
        // matters.
        std::string_view text = trim(trim(line).substr(name.size()));
        if (text.empty()) return cmd + ": missing TEXT (usage: " + usage + ")";
        out.text = std::string(text);
        return {};
    }
    const std::size_t given = parts.size() - 1;
    // Past this check parts[1] to parts[info->words] exist, which the switch below relies on when
    // it indexes them.
    if (given != static_cast<std::size_t>(info->words)) {
        return cmd + ": expected " + std::to_string(info->words) + " argument" +
               (info->words == 1 ? "" : "s") + ", found " + std::to_string(given) + " (usage: " + usage + ")";
    }

    auto number = [&](std::string_view s, double& into) -> std::string {
        auto v = parseNumber(s);
        if (!v) return cmd + ": \"" + std::string(s) + "\" is not a number";
        into = *v;
        return {};
    };
    // Stores the value once both bounds hold. "wait -1" does parse as a whole number, and is then
    // refused with "N must be at least 0, found -1".
    auto count = [&](std::string_view s, std::int64_t min, std::int64_t max,
                     std::string_view what) -> std::string {
        auto v = parseInt(s);
        if (!v) return cmd + ": \"" + std::string(s) + "\" is not a whole number";
        if (*v < min)
            return cmd + ": " + std::string(what) + " must be at least " + std::to_string(min) + ", found " +
                   std::string(s);
        if (*v > max)
            return cmd + ": " + std::string(what) + " must be at most " + std::to_string(max) + ", found " +
                   std::string(s);
        out.count = *v;
        return {};
    };
    // Checks the form of the path and no more; whether an object has that path is found out when
    // the command runs.
    auto path = [&](std::string_view s) -> std::string {
        if (std::string err = pathSyntaxError(s); !err.empty()) return cmd + ": " + err;
        out.path = std::string(s);
        return {};
    };

    switch (out.kind) {
    case Kind::Wait:
        return count(parts[1], 0, MAX_WAIT_FRAMES, "N");
    case Kind::WaitMs:
        return count(parts[1], 0, MAX_WAIT_MS, "N");
    case Kind::Move:
        // x may already be stored when y turns out bad. That is harmless, as the caller drops the
        // command on any error.
        if (std::string err = number(parts[1], out.x); !err.empty()) return err;
        return number(parts[2], out.y);
    case Kind::Drag:
        if (std::string err = number(parts[1], out.x); !err.empty()) return err;
        if (std::string err = number(parts[2], out.y); !err.empty()) return err;
        return count(parts[3], 1, MAX_DRAG_STEPS, "STEPS");
    case Kind::Tap:
    case Kind::Press:
    case Kind::MoveTo:
    case Kind::Dump:
    case Kind::ExpectVisible:
    case Kind::ExpectHidden:
        return path(parts[1]);
    case Kind::ExpectFrame:
        if (std::string err = path(parts[1]); !err.empty()) return err;
        return count(parts[2], 1, MAX_FRAME, "the frame");
    case Kind::Key:
        if (parts[1] == "back")
            out.keyCode = Keys::BACK;
        else if (parts[1] == "menu")
            out.keyCode = Keys::MENU;
        else if (parts[1] == "home")
            out.keyCode = Keys::HOME;
        else
            return cmd + ": unknown key \"" + std::string(parts[1]) + "\" (usage: " + usage + ")";
        return {};
    case Kind::Seed: {
        // Seeds use the full unsigned 64-bit range, and the signed parseInt would refuse the upper
        // half of it. For an unsigned target from_chars accepts no minus sign, so "-1" is an error
        // and does not wrap round.
        auto [end, ec] = std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), out.seed);
        if (ec != std::errc() || end != parts[1].data() + parts[1].size())
            return cmd + ": \"" + std::string(parts[1]) + "\" is not a seed (a whole number from 0 to " +
                   std::to_string(UINT64_MAX) + ")";
        return {};
    }
    case Kind::Shot:
    case Kind::ExpectLabel:
    case Kind::ExpectSound:
        out.text = std::string(parts[1]);
        return {};
    // Nothing is left to read: these kinds take no arguments, or took their TEXT before the
    // switch.
    case Kind::Down:
    case Kind::Up:
    case Kind::Release:
    case Kind::ExpectLog:
    case Kind::Log:
    case Kind::Memory:
        return {};
    }
    return {};
}

} // namespace

std::string_view commandName(ScriptCommand::Kind kind) {
    for (const CommandInfo& c : COMMANDS)
        if (c.kind == kind) return c.name;
    return "?";
}

ParsedScript parseInputScript(std::string_view text) {
    ParsedScript result;
    int lineNo = 0;
    std::size_t pos = 0;
    // The bound is inclusive so that the last line is read even without a newline. For "down\nup",
    // of 7 characters, `pos` goes 0, 5 and then 8, which ends the loop. Text ending in a newline
    // gives one more empty line, which is skipped.
    while (pos <= text.size()) {
        std::size_t nl = text.find('\n', pos);
        std::string_view line =
            text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::string_view content = trim(line);
        // A '#' further along the line belongs to the arguments, because "tap panel/#2" is a valid
        // path.
        if (content.empty() || content.front() == '#') continue;
        ScriptCommand cmd;
        cmd.line = lineNo;
        std::string err = parseLine(content, cmd);
        // Comments and blank lines may stand before the seed, as they add no command. A second
        // seed is refused too, since the first is in the list by then.
        if (err.empty() && cmd.kind == Kind::Seed && !result.commands.empty())
            err = "seed: must come before every other command (the run is seeded before it starts)";
        if (!err.empty()) {
            // The good lines before the bad one are dropped as well, so a script with an error
            // cannot be played in part.
            result.commands.clear();
            result.errorLine = lineNo;
            result.error = std::move(err);
            return result;
        }
        if (cmd.kind == Kind::Seed) result.seed = cmd.seed;
        result.commands.push_back(std::move(cmd));
    }
    return result;
}

} // namespace tav::app
