/*
 * Turns each input into script lines and, in the same step, into the events the game is to
 * receive. Frames are only counted as they run; the count becomes a `wait` line just before the
 * next command, or in finish(). All output passes through line(), which drops text once recording
 * has finished.
 */
#include "app/desktop/InputRecorder.h"

#include "app/Version.h"
#include "platform/events/KeyEvent.h"

#include <array>
#include <charconv>

namespace tav::app {

namespace {

const char* keyName(int keyCode) {
    switch (keyCode) {
    case Keys::BACK:
        return "back";
    case Keys::MENU:
        return "menu";
    case Keys::HOME:
        return "home";
    default:
        return nullptr;
    }
}

} // namespace

std::string scriptNumber(double value) {
    // The shortest form of a double needs at most 24 characters, so 32 suffice. to_chars ignores
    // the locale, so the decimal mark is a point everywhere.
    std::array<char, 32> text{};
    auto [end, ec] = std::to_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc()) return "0";
    return std::string(text.data(), end);
}

InputRecorder::InputRecorder(std::ostream& out, std::uint64_t seed, int fps) : _out(out) {
    const std::string rate = std::to_string(fps);
    line("# Input recorded in the window by " + versionText() + " at " + rate + " frames a second.");
    line("# Replay it: tavirelle --headless --fps " + rate + " --script FILE");
    line("# Watch it:  tavirelle --fps " + rate + " --script FILE");
    line("seed " + std::to_string(seed));
}

InputRecorder::~InputRecorder() {
    finish();
}

void InputRecorder::line(const std::string& text) {
    if (_finished) return;
    _out << text << '\n';
    _out.flush(); // a bug report should survive the crash it reports
}

void InputRecorder::waitForFrames() {
    // Inputs within one frame get no `wait` between them, so they share a frame on replay too.
    if (_framesSinceLine > 0) line("wait " + std::to_string(_framesSinceLine));
    _framesSinceLine = 0;
}

std::vector<InputEvent> InputRecorder::record(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    std::vector<InputEvent> deliver;
    const auto moveTo = [&](Point p) {
        waitForFrames();
        line("move " + scriptNumber(p.x) + " " + scriptNumber(p.y));
        deliver.push_back({Kind::PointerMove, p, 0});
        _pointer = p;
    };
    switch (event.kind) {
    case Kind::PointerMove:
        moveTo(event.point);
        break;
    case Kind::PointerDown:
    case Kind::PointerUp:
        // An empty _pointer differs from every point, so the first press writes a move even at (0,
        // 0). With the pointer at (5, 5), a press at (10, 20) writes "move 10 20" and "down" and
        // answers two events.
        if (_pointer != event.point) moveTo(event.point);
        waitForFrames();
        line(event.kind == Kind::PointerDown ? "down" : "up");
        deliver.push_back({event.kind, event.point, 0});
        break;
    case Kind::KeyDown:
        // For a key without a name the counted frames stay pending and go into the `wait` of the
        // next command.
        if (const char* name = keyName(event.keyCode)) {
            waitForFrames();
            line(std::string("key ") + name);
            deliver.push_back({Kind::KeyDown, {}, event.keyCode});
            deliver.push_back({Kind::KeyUp, {}, event.keyCode});
        }
        break;
    case Kind::KeyUp:
        break; // `key` released the key already
    }
    return deliver;
}

void InputRecorder::finish() {
    // Has to come before _finished is set, or line() would drop this last `wait`. A second call,
    // such as the destructor's after an explicit finish(), writes nothing.
    waitForFrames();
    _finished = true;
}

} // namespace tav::app
