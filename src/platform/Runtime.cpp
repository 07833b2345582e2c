#include "platform/Runtime.h"

#include "platform/core/HandlerFault.h"
#include "platform/display/Clip.h"
#include "platform/events/KeyEvent.h"

#include <algorithm>
#include <cassert>

namespace tav {

namespace {
// NOTE: the one piece of program-wide state of the runtime: which runtime the free functions mean. The
// newest runtime heads a chain through Runtime::_older; an activation overrides it while it lasts.
struct CurrentRuntime {
    Runtime* newest = nullptr;
    Runtime* active = nullptr;
};
CurrentRuntime& currentRuntime() {
    static CurrentRuntime current;
    return current;
}
} // namespace

Runtime::Activation::Activation(Runtime& runtime) : _before(currentRuntime().active) {
    currentRuntime().active = &runtime;
}

Runtime::Activation::~Activation() {
    currentRuntime().active = _before;
}

Services& detachedServices() {
    static Services* const detached = new Services();
    return *detached;
}

void Application::exit(int code) {
    if (_exitRequested) return;
    _exitRequested = true;
    _exitCode = code;
}

Runtime::Runtime(Clock& clock, RuntimeConfig config)
    : _clock(clock), _config(config),
      _stage(std::make_shared<Stage>(config.stageWidth, config.stageHeight, config.frameRate)) {
    _older = currentRuntime().newest;
    currentRuntime().newest = this;
}

Runtime::~Runtime() {
    {
        // Take the tree down while timers and the runtime still exist, so removal listeners see a whole
        // world, and this one.
        Activation self(*this);
        _stage->removeChildren();
    }
    // Leave the chain of live runtimes wherever this one stands in it.
    CurrentRuntime& current = currentRuntime();
    if (current.newest == this) {
        current.newest = _older;
    } else {
        for (Runtime* r = current.newest; r; r = r->_older)
            if (r->_older == this) {
                r->_older = _older;
                break;
            }
    }
    if (current.active == this) current.active = nullptr;
}

Runtime* Runtime::current() {
    const CurrentRuntime& current = currentRuntime();
    return current.active ? current.active : current.newest;
}

void Runtime::deliverInput() {
    Activation self(*this);
    while (!_input.empty()) {
        InputEvent in = _input.front();
        _input.pop_front();
        const bool pointer = in.kind == InputEvent::Kind::PointerMove ||
                             in.kind == InputEvent::Kind::PointerDown ||
                             in.kind == InputEvent::Kind::PointerUp;
        if (pointer && _pointerFilter && _pointerFilter(in)) continue;
        switch (in.kind) {
        case InputEvent::Kind::PointerMove:
            _stage->pointerMove(in.point);
            break;
        // A press or release where the pointer already is brings no move: nothing moved.
        case InputEvent::Kind::PointerDown:
            if (in.point != _stage->pointer()) _stage->pointerMove(in.point);
            _stage->pointerDown();
            break;
        case InputEvent::Kind::PointerUp:
            if (in.point != _stage->pointer()) _stage->pointerMove(in.point);
            _stage->pointerUp();
            break;
        case InputEvent::Kind::KeyDown:
        case InputEvent::Kind::KeyUp: {
            const char* type = in.kind == InputEvent::Kind::KeyDown ? KeyEvent::KEY_DOWN : KeyEvent::KEY_UP;
            KeyEvent e(type, in.keyCode);
            _application.dispatchEvent(e);
            if (!e.isPropagationStopped()) {
                KeyEvent onStage(type, in.keyCode);
                _stage->dispatchEvent(onStage);
            }
            break;
        }
        }
    }
}

Runtime::PollerId Runtime::addPoller(std::function<void()> poll) {
    PollerId id = _nextPoller++;
    _pollers.emplace_back(id, std::move(poll));
    return id;
}

void Runtime::removePoller(PollerId id) {
    std::erase_if(_pollers, [id](const auto& p) { return p.first == id; });
}

void Runtime::tick() {
    Activation self(*this);
    ++_ticks;
    deliverInput();
    _timers.runDue(_clock.nowMs());
    auto pollers = _pollers;
    for (const auto& [id, poll] : pollers) // a poller that throws is reported; the others still run
        runContained(poll, [pollerId = id] { return "the poller " + std::to_string(pollerId); });
    _enterFrame.broadcast();
    advanceTimelines(*_stage);
    if (_render) _render(*_stage);
}

std::int64_t getTimer() {
    Runtime* r = Runtime::current();
    return r ? r->clock().nowMs() : 0;
}

TimerId setTimeout(std::int64_t delayMs, std::function<void()> fn) {
    Runtime* r = Runtime::current();
    assert(r && "setTimeout needs a runtime");
    return r ? r->timers().setTimeout(delayMs, std::move(fn), r->clock().nowMs()) : 0;
}

TimerId setInterval(std::int64_t intervalMs, std::function<void()> fn) {
    Runtime* r = Runtime::current();
    assert(r && "setInterval needs a runtime");
    return r ? r->timers().setInterval(intervalMs, std::move(fn), r->clock().nowMs()) : 0;
}

void clearTimeout(TimerId id) {
    if (Runtime* r = Runtime::current()) r->timers().clear(id);
}

void clearInterval(TimerId id) {
    clearTimeout(id);
}

} // namespace tav
