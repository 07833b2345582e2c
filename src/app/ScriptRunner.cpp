/*
 * Plays a parsed script against a running application and ends with an exit code. run() calls
 * start() and then playFrame() until a code comes; each playFrame() call carries out commands
 * until a wait needs a frame, plays that frame and returns. execute() does the commands that take
 * no frames: it sends input, writes output or compares the application's state with the script.
 * Whatever ends the run early throws Stop, which playFrame() catches and keeps in _ended.
 * LogRecorder collects the log lines that expect-log searches.
 */
#include "app/ScriptRunner.h"

#include "app/ObjectPath.h"
#include "app/ProcessMemory.h"
#include "app/TreeDump.h"
#include "platform/Runtime.h"
#include "platform/display/Clip.h"
#include "platform/io/DebugLog.h"
#include "platform/io/Failure.h"
#include "platform/io/Screenshot.h"
#include "platform/media/SilentSoundSystem.h"
#include "platform/time/Clock.h"

#include <algorithm>
#include <iostream>

namespace tav::app {

LogRecorder::LogRecorder() {
    // The observer holds `this`, so the recorder must stay at one address while it is registered.
    // Lines written before this point are not recorded.
    _observer = debugLog().addObserver([this](std::string_view line) { _lines.emplace_back(line); });
}

LogRecorder::~LogRecorder() {
    // Without this the log would go on calling into a destroyed recorder.
    debugLog().removeObserver(_observer);
}

namespace {

using Kind = ScriptCommand::Kind;

// Why an object is not shown: the first hidden object on its way up, or that it is off the stage.
std::string whyHidden(const DisplayObject& object, const DisplayObject& root) {
    // The walk starts at the object itself, so when several levels are hidden the nearest one is
    // named.
    for (const DisplayObject* o = &object; o; o = o->parent()) {
        if (!o->visible()) {
            return o == &object ? "it is not visible"
                                : "its ancestor " + inQuotes(pathOf(*o, root)) + " is not visible";
        }
    }
    if (!object.stage()) return "it is not on the stage";
    return "it is shown";
}

} // namespace

ScriptRunner::ScriptRunner(Runtime& runtime, VirtualClock& clock, std::shared_ptr<DisplayObject> root,
                           const LogRecorder& log, std::string scriptName, std::ostream& messages)
    : _runtime(runtime), _clock(clock), _root(std::move(root)), _log(log), _scriptName(std::move(scriptName)),
      _messages(messages), _output(&std::cout) {}

int ScriptRunner::run(const std::vector<ScriptCommand>& commands) {
    start(commands);
    for (;;)
        if (std::optional<int> code = playFrame()) return *code;
}

// Keeps a pointer to the caller's list and no copy, so the list must stay alive and unchanged
// until the run has ended. Calling this again starts over from the first command.
void ScriptRunner::start(const std::vector<ScriptCommand>& commands) {
    _commands = &commands;
    _next = 0;
    _started = false;
    _waiting = false;
    _ended.reset();
}

std::optional<int> ScriptRunner::playFrame() {
    // Once the run has ended, further calls repeat its code and play nothing. Before start() there
    // is no list, and the answer is PASSED.
    if (_ended || !_commands) return _ended.value_or(ScriptExit::PASSED);
    try {
        // Done once, before the first command: an application that has already asked to exit ends
        // the run with no command played.
        if (!_started) {
            _started = true;
            checkExit();
        }
        for (;;) {
            if (_waiting) {
                const ScriptCommand& cmd = (*_commands)[_next];
                // A wait counts frames, while waitms stops before the frame that would pass its
                // end. If frames came 40 ms apart, "waitms 100" would play those at 40 and 80 and
                // leave out the one at 120.
                const bool more = cmd.kind == Kind::Wait ? _waitLeft > 0 : _clock.nextFrameMs() <= _waitEndMs;
                if (more) {
                    // Counted down for both kinds of wait, though waitms does not look at it.
                    --_waitLeft;
                    step();
                    checkExit();
                    return std::nullopt;
                }
                // A finished wait goes straight on to the next command in the same call, so "wait
                // 0" costs no frame.
                _waiting = false;
                ++_next;
                continue;
            }
            if (_next == _commands->size()) {
                _ended = ScriptExit::PASSED;
                return _ended;
            }
            const ScriptCommand& cmd = (*_commands)[_next];
            // The waits run their frames over as many calls; every other command runs at once.
            if (cmd.kind == Kind::Wait || cmd.kind == Kind::WaitMs) {
                _waiting = true;
                _waitLeft = cmd.count;
                // The end is fixed when the wait begins, so it does not drift as frames pass.
                _waitEndMs = _clock.nowMs() + cmd.count;
                continue;
            }
            execute(cmd);
            checkExit();
            ++_next;
        }
    } catch (const Stop& stop) {
        _ended = stop.code;
        return _ended;
    }
}

void ScriptRunner::step() {
    // The clock moves before the tick, so the content runs with the new frame's time.
    _clock.advanceFrame();
    _runtime.tick();
    // A hook that returns false ends the run as passed, even with commands left.
    if (_frameHook && !_frameHook()) throw Stop{ScriptExit::PASSED};
}

// The application's own exit code becomes the result of the run, and the commands that remain are
// not played. Called after frames, commands and the separate events inside a tap or drag, as any
// of them may run code that asks to exit.
void ScriptRunner::checkExit() {
    Application& app = _runtime.application();
    if (!app.exitRequested()) return;
    _messages << "application exited with code " << app.exitCode() << "\n";
    throw Stop{app.exitCode()};
}

// Leaves by throwing, so code after a call may rely on the checked condition; resolve()
// dereferences its pointer on that ground. A message reads like "menu.txt:12: tap: ...".
void ScriptRunner::fail(const ScriptCommand& cmd, int code, const std::string& message) {
    _messages << _scriptName << ":" << cmd.line << ": " << commandName(cmd.kind) << ": " << message << "\n";
    throw Stop{code};
}

// A path that names nothing is a fault in the script, not a failed check. So expect-hidden does
// not pass for an object that is absent.
DisplayObject& ScriptRunner::resolve(const ScriptCommand& cmd) {
    PathLookup found = resolvePath(*_root, cmd.path);
    if (!found.object) fail(cmd, ScriptExit::BAD_SCRIPT, found.error);
    return *found.object;
}

// Queues the whole batch and then delivers it once, within the command and without playing a
// frame.
void ScriptRunner::deliver(std::initializer_list<InputEvent> events) {
    for (const InputEvent& e : events)
        _runtime.queueInput(e);
    _runtime.deliverInput();
}

// The stage as PNG at its design size; a relative name goes under the shots folder.
void ScriptRunner::shot(const ScriptCommand& cmd) {
    std::string file = cmd.text;
    // With the folder "out", "a.png" becomes "out/a.png", while "/tmp/a.png" is used as it stands.
    if (!file.empty() && file.front() != '/' && !_shotsFolder.empty()) file = _shotsFolder + "/" + file;
    // A skipped picture is not a failure: the script goes on, and a trace line says what was left
    // out.
    if (_skipShots) {
        trace("shot: " + file + " not taken (give --shots DIR to keep the pictures)");
        return;
    }
    if (WriteResult written = writeStageShot(_runtime.stage(), file); !written)
        fail(cmd, ScriptExit::BAD_SCRIPT, written.error);
}

void ScriptRunner::execute(const ScriptCommand& cmd) {
    using K = InputEvent::Kind;
    Stage& stage = _runtime.stage();
    switch (cmd.kind) {
    case Kind::Wait:
    case Kind::WaitMs:
        break; // played by playFrame(), a frame a call
    case Kind::Move:
        deliver({InputEvent{K::PointerMove, {cmd.x, cmd.y}, 0}});
        break;
    case Kind::MoveTo: {
        DisplayObject& target = resolve(cmd);
        // Uses the shape search and not the tap search, so the pointer can be moved over an object
        // that is covered or takes no presses.
        std::optional<Point> p = findShapePoint(target);
        if (!p)
            fail(cmd, ScriptExit::BAD_SCRIPT,
                 "no point of " + inQuotes(cmd.path) + "'s drawn shape was found");
        deliver({InputEvent{K::PointerMove, *p, 0}});
        break;
    }
    case Kind::Down:
        // Presses wherever the stage has the pointer now, so a script places it first with a move.
        deliver({InputEvent{K::PointerDown, stage.pointer(), 0}});
        break;
    case Kind::Up:
    case Kind::Release:
        deliver({InputEvent{K::PointerUp, stage.pointer(), 0}});
        break;
    case Kind::Tap:
    case Kind::Press: {
        DisplayObject& target = resolve(cmd);
        std::optional<Point> p = findTapPoint(stage, target);
        if (!p) {
            // An object that is shown can still be covered or lie outside the stage, hence the
            // second wording.
            std::string why = !isShown(target) ? whyHidden(target, *_root)
                                               : "no point of its drawing on the stage takes the press";
            fail(cmd, ScriptExit::BAD_SCRIPT,
                 "no point where a press reaches " + inQuotes(cmd.path) + " (" + why + ")");
        }
        // The pointer arrives before it presses, as a real one would. The exit checks between the
        // events keep the rest from being sent once the application has asked to end.
        deliver({InputEvent{K::PointerMove, *p, 0}});
        checkExit();
        deliver({InputEvent{K::PointerDown, *p, 0}});
        if (cmd.kind == Kind::Tap) {
            checkExit();
            // Goes to the point found before the press, even if the press made the target move.
            deliver({InputEvent{K::PointerUp, *p, 0}});
        }
        break;
    }
    case Kind::Drag: {
        // Read once before the loop, because each delivered move may change the stage's pointer.
        // From (0, 0) to (100, 50) in 4 steps the moves go to (25, 12.5), (50, 25), (75, 37.5) and
        // (100, 50). The parser asks for at least 1 step.
        const Point from = stage.pointer();
        const double steps = static_cast<double>(cmd.count);
        for (std::int64_t i = 1; i <= cmd.count; ++i) {
            const double t = static_cast<double>(i) / steps;
            deliver({InputEvent{
                K::PointerMove, {from.x + (cmd.x - from.x) * t, from.y + (cmd.y - from.y) * t}, 0}});
            checkExit();
        }
        break;
    }
    case Kind::Key:
        // Both halves go in one batch, so no frame passes while the key is down.
        deliver({InputEvent{K::KeyDown, {}, cmd.keyCode}, InputEvent{K::KeyUp, {}, cmd.keyCode}});
        break;
    case Kind::Shot:
        shot(cmd);
        break;
    case Kind::ExpectLabel: {
        Clip* clip = _root->asClip();
        if (!clip)
            fail(cmd, ScriptExit::CHECK_FAILED,
                 "expected the root clip on label " + inQuotes(cmd.text) + ", but the root is a " +
                     _root->classInfo().name + ", not a clip");
        std::string label = clip->currentLabel();
        if (label != cmd.text) {
            fail(cmd, ScriptExit::CHECK_FAILED,
                 "expected the root on label " + inQuotes(cmd.text) + ", found " + inQuotes(label) +
                     " (frame " + std::to_string(clip->currentFrame()) + ")");
        }
        break;
    }
    case Kind::ExpectFrame: {
        DisplayObject& target = resolve(cmd);
        Clip* clip = target.asClip();
        if (!clip) {
            fail(cmd, ScriptExit::CHECK_FAILED,
                 "expected " + inQuotes(cmd.path) + " to be a clip on frame " + std::to_string(cmd.count) +
                     ", found a " + target.classInfo().name);
        }
        if (clip->currentFrame() != cmd.count) {
            fail(cmd, ScriptExit::CHECK_FAILED,
                 "expected " + inQuotes(cmd.path) + " on frame " + std::to_string(cmd.count) +
                     ", found frame " + std::to_string(clip->currentFrame()));
        }
        break;
    }
    case Kind::ExpectVisible: {
        DisplayObject& target = resolve(cmd);
        if (!isShown(target)) {
            fail(cmd, ScriptExit::CHECK_FAILED,
                 "expected " + inQuotes(cmd.path) + " to be visible, but " + whyHidden(target, *_root));
        }
        break;
    }
    case Kind::ExpectHidden: {
        DisplayObject& target = resolve(cmd);
        if (isShown(target))
            fail(cmd, ScriptExit::CHECK_FAILED,
                 "expected " + inQuotes(cmd.path) + " to be hidden, but it is visible");
        break;
    }
    case Kind::ExpectLog: {
        const auto& lines = _log.lines();
        // The text must equal a whole line, and any line recorded so far will do. A match is not
        // used up, so a second expect-log can find the same line.
        if (std::find(lines.begin(), lines.end(), cmd.text) == lines.end()) {
            std::string found = lines.empty() ? "no log line has been written"
                                              : std::to_string(lines.size()) + " line(s) written, the last " +
                                                    inQuotes(lines.back());
            fail(cmd, ScriptExit::CHECK_FAILED, "expected the log line " + inQuotes(cmd.text) + "; " + found);
        }
        break;
    }
    case Kind::ExpectSound: {
        // The names the sound service keeps for scripts (a window playing one), else the silent backend's
        // record of a headless run.
        std::vector<std::string> names;
        SoundSystem* sounds = _runtime.services().sound.get();
        // A null list means that the service keeps no names. A missing service ends in the last
        // branch too, because dynamic_cast of a null pointer gives null.
        if (const std::vector<std::string>* started = sounds ? sounds->startedNames() : nullptr) {
            names = *started;
        } else if (auto* silent = dynamic_cast<SilentSoundSystem*>(sounds)) {
            for (const SoundRecord& r : silent->records())
                if (r.kind == SoundRecord::Kind::Play) names.push_back(r.name);
        } else {
            fail(cmd, ScriptExit::BAD_SCRIPT, "this run's sound service keeps no record of what it played");
        }
        std::string played;
        for (const std::string& name : names) {
            // A match leaves execute() at once; getting past the loop means that the sound was not
            // found.
            if (name == cmd.text) return;
            // Names a sound once however often it started. Searching with the quotes on keeps "a"
            // from being taken as listed because "ab" is.
            if (played.find(inQuotes(name)) == std::string::npos)
                played += (played.empty() ? "" : ", ") + inQuotes(name);
        }
        fail(cmd, ScriptExit::CHECK_FAILED,
             "expected the sound " + inQuotes(cmd.text) + " to have started; " +
                 (played.empty() ? "no sound has started" : "started: " + played));
    }
    case Kind::Log:
        trace(cmd.text);
        break;
    case Kind::Dump:
        dumpTree(*_output, resolve(cmd), *_root);
        // Flushed so that the dump does not sit in a buffer while messages go out through another
        // stream.
        _output->flush();
        break;
    case Kind::Memory: {
        std::string line = describeProcessMemory(currentProcessMemory());
        *_output << line << "\n";
        _output->flush();
        trace(line);
        break;
    }
    case Kind::Seed:
        break; // the host seeded the run with it before it made the content
    }
}

} // namespace tav::app
