#pragma once
// The input-script language of headless runs: one command a line that moves the pointer, presses keys,
// lets frames pass and checks what the display tree shows.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tav::app {

/// One parsed script line. Only the fields its kind uses are set.
struct ScriptCommand {
    enum class Kind {
        Wait,   ///< count: frames
        WaitMs, ///< count: milliseconds of clock
        Move,   ///< x, y
        MoveTo, ///< path
        Down,
        Up,
        Tap,   ///< path
        Press, ///< path
        Release,
        Drag,          ///< x, y, count: pointer moves
        Key,           ///< keyCode
        Shot,          ///< text: file name
        ExpectLabel,   ///< text: label
        ExpectFrame,   ///< path, count: frame
        ExpectVisible, ///< path
        ExpectHidden,  ///< path
        ExpectLog,     ///< text: the whole log line
        ExpectSound,   ///< text: a library sound's name
        Log,           ///< text
        Dump,          ///< path
        Seed,          ///< seed: the run's random seed (only before every other command)
        Memory,        ///< prints the process's resident and peak memory
    };

    Kind kind = Kind::Wait;
    int line = 0; ///< 1-based line of the script text
    std::string path;
    std::string text;
    double x = 0;
    double y = 0;
    std::int64_t count = 0;
    int keyCode = 0;
    std::uint64_t seed = 0;
};

/// The script word of a command kind ("expect-frame" for ExpectFrame).
std::string_view commandName(ScriptCommand::Kind kind);

/// A script's commands, or the first bad line: `errorLine` is 0 when the script is good.
struct ParsedScript {
    std::vector<ScriptCommand> commands;
    int errorLine = 0;
    std::string error;                 ///< what is wrong with that line, without the line number
    std::optional<std::uint64_t> seed; ///< from a `seed` command, which the host applies before the run
    bool ok() const { return errorLine == 0; }
};

/// Parses a whole script. Blank lines and lines whose first non-blank character is '#' are skipped;
/// "\r\n" line ends are accepted.
ParsedScript parseInputScript(std::string_view text);

} // namespace tav::app
