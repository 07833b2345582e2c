#pragma once
// Plays a parsed input script against a running Runtime: frames, pointer and key input, and checks.
#include "app/InputScript.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tav {
class DisplayObject;
class Runtime;
struct InputEvent;
class VirtualClock;
} // namespace tav

namespace tav::app {

/// Keeps every debug-log line written while it exists, for expect-log.
class LogRecorder {
  public:
    LogRecorder();
    ~LogRecorder();
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    const std::vector<std::string>& lines() const { return _lines; }

  private:
    std::vector<std::string> _lines;
    std::size_t _observer = 0;
};

/// Exit codes of a script run (an application that exits ends the run with its own code).
namespace ScriptExit {
inline constexpr int PASSED = 0;
inline constexpr int CHECK_FAILED = 1;
inline constexpr int BAD_SCRIPT = 2;
} // namespace ScriptExit

class ScriptRunner {
  public:
    /// `root` is what the host put on the stage; `scriptName` prefixes every message ("<script>:<line>:
    /// ...").
    ScriptRunner(Runtime& runtime, VirtualClock& clock, std::shared_ptr<DisplayObject> root,
                 const LogRecorder& log, std::string scriptName, std::ostream& messages);

    /// Runs the commands in order and returns the exit code. Stops at the first failed check or bad command,
    /// and as soon as the application asks to exit (writing "application exited with code N").
    int run(const std::vector<ScriptCommand>& commands);

    /// Plays `commands` a frame at a time, for a host that must hand control back between frames (a
    /// browser's animation frames): each playFrame() runs the commands up to and including the next frame
    /// and answers nothing, or the exit code once the script has ended as run() would end it. The commands
    /// must outlive the playing.
    void start(const std::vector<ScriptCommand>& commands);
    std::optional<int> playFrame();

    /// One frame: the clock moves on by a frame, then the runtime ticks, then the frame hook runs.
    void step();

    /// Where `dump` writes (standard output unless set).
    void setOutput(std::ostream& output) { _output = &output; }
    /// Runs after every frame (a window shows the frame there and waits for the next one's time). When it
    /// answers false the run ends at once with exit code 0 and no message: the viewer closed the window.
    void setFrameHook(std::function<bool()> hook) { _frameHook = std::move(hook); }

    /// Where `shot` puts a relative file name (empty: the current folder).
    void setShotsFolder(std::string folder) { _shotsFolder = std::move(folder); }
    /// Makes `shot` write nothing but a log line: a script watched in the window may come from a folder
    /// nobody can write to, and its viewer wants to see it, not keep pictures.
    void skipShots() { _skipShots = true; }

  private:
    struct Stop {
        int code;
    };
    void execute(const ScriptCommand& cmd);
    /// Queues the events and delivers them at once, so the next command sees their effect.
    void deliver(std::initializer_list<InputEvent> events);
    void checkExit();
    void shot(const ScriptCommand& cmd);
    DisplayObject& resolve(const ScriptCommand& cmd);
    [[noreturn]] void fail(const ScriptCommand& cmd, int code, const std::string& message);

    Runtime& _runtime;
    VirtualClock& _clock;
    std::shared_ptr<DisplayObject> _root;
    const LogRecorder& _log;
    std::string _scriptName;
    std::ostream& _messages;
    std::string _shotsFolder;
    std::ostream* _output;
    std::function<bool()> _frameHook;
    bool _skipShots = false;
    // Where start() and playFrame() are: the next command, and the wait that command runs.
    const std::vector<ScriptCommand>* _commands = nullptr;
    std::size_t _next = 0;
    bool _started = false;
    bool _waiting = false;
    std::int64_t _waitLeft = 0;  ///< frames, for wait
    std::int64_t _waitEndMs = 0; ///< for wait-ms
    std::optional<int> _ended;
};

} // namespace tav::app
