#pragma once
// The runtime that the game runs on: the stage, the clock, timers, input and the frame loop.
#include "platform/Services.h"
#include "platform/display/EnterFrameList.h"
#include "platform/display/Stage.h"
#include "platform/events/EventDispatcher.h"
#include "platform/time/Clock.h"
#include "platform/time/TimerQueue.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

namespace tav {

struct RuntimeConfig {
    double stageWidth = 800;
    double stageHeight = 600;
    int frameRate = 30;
};

/// One pointer or key input, as a host reports it (pointer positions in stage coordinates).
struct InputEvent {
    enum class Kind { PointerMove, PointerDown, PointerUp, KeyDown, KeyUp };
    Kind kind = Kind::PointerMove;
    Point point;
    int keyCode = 0;
};

/// The application as a whole: receives key events before the stage, and can be asked to exit.
class Application : public EventDispatcher {
  public:
    /// Asks the host to end the program with the code after the current tick.
    void exit(int code = 0);
    bool exitRequested() const { return _exitRequested; }
    int exitCode() const { return _exitCode; }

  private:
    bool _exitRequested = false;
    int _exitCode = 0;
};

/// Owns the stage and runs the frame loop on one thread. One tick runs, in this order:
///   1. input the host queued since the last tick (pointer, then keys, in arrival order);
///   2. timers that are due, in due order;
///   3. pollers: replies of web requests and ends of sounds that have arrived;
///   4. enter-frame to every object that listens for it;
///   5. playing timelines advance one frame (children built, then frame scripts);
///   6. the renderer, if one is attached.
/// Hosts advance the clock, then call tick().
///
/// Everything that belongs to one run hangs off its runtime: the stage, the timers, the enter-frame list,
/// the pollers and the services. Several runtimes may live in one process (a test may run two games side by
/// side): the game's free functions (`setTimeout`, `getTimer`, the service accessors) act on the current
/// runtime, which is the one running a tick or delivering input, and otherwise the most recently made one
/// that is still alive.
class Runtime {
  public:
    explicit Runtime(Clock& clock, RuntimeConfig config = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// The runtime the game code talks to: the one whose tick or input delivery is running, else the most
    /// recently made one that is still alive; null when there is none.
    static Runtime* current();

    /// Makes a runtime current for as long as it lives (for a host that builds or drives a game between
    /// ticks while another runtime is newer), then puts back what was current before.
    class Activation {
      public:
        explicit Activation(Runtime& runtime);
        ~Activation();
        Activation(const Activation&) = delete;
        Activation& operator=(const Activation&) = delete;

      private:
        Runtime* _before;
    };

    Stage& stage() { return *_stage; }
    const std::shared_ptr<Stage>& stagePtr() const { return _stage; }
    Clock& clock() { return _clock; }
    TimerQueue& timers() { return _timers; }
    Application& application() { return _application; }
    const RuntimeConfig& config() const { return _config; }
    /// The services the host installed; fields it left empty are filled by each service's accessor.
    Services& services() { return _services; }
    /// The objects that hear enter-frame from this runtime's frame loop.
    EnterFrameList& enterFrameList() { return _enterFrame; }

    void queueInput(const InputEvent& event) { _input.push_back(event); }
    /// Sees each pointer input before the stage does; when it returns true the stage never gets it (an ad
    /// covering the stage takes the pointer).
    void setPointerFilter(std::function<bool(const InputEvent&)> filter) {
        _pointerFilter = std::move(filter);
    }
    /// Delivers the queued input now (step 1 of a tick; hosts may also call it between ticks).
    void deliverInput();

    using PollerId = std::uint32_t;
    PollerId addPoller(std::function<void()> poll);
    void removePoller(PollerId id);
    void setRenderer(std::function<void(Stage&)> render) { _render = std::move(render); }

    void tick();
    std::uint64_t ticks() const { return _ticks; }

  private:
    Clock& _clock;
    RuntimeConfig _config;
    EnterFrameList _enterFrame; // outlives the stage, whose objects leave it as they go
    std::shared_ptr<Stage> _stage;
    TimerQueue _timers;
    Application _application;
    std::deque<InputEvent> _input;
    std::vector<std::pair<PollerId, std::function<void()>>> _pollers;
    PollerId _nextPoller = 1;
    std::function<void(Stage&)> _render;
    std::function<bool(const InputEvent&)> _pointerFilter;
    std::uint64_t _ticks = 0;
    Services _services;
    Runtime* _older = nullptr; // the runtime made before this one, while it lives
};

/// The services record that holds the stand-ins asked for while no runtime exists (code that runs before
/// the first runtime or after the last). It is the one program-wide record, and it is never destroyed, so
/// late static destructors may still reach it.
Services& detachedServices();

/// The service in `slot` of the current runtime (or of the detached record when there is none). When the
/// host installed none, `makeStandIn(Runtime*)` makes the stand-in once, which then stays in the slot; the
/// runtime it gets is null for the detached record.
template <class T, class MakeStandIn>
std::shared_ptr<T>& serviceOrStandIn(std::shared_ptr<T> Services::*slot, MakeStandIn&& makeStandIn) {
    Runtime* runtime = Runtime::current();
    std::shared_ptr<T>& held = (runtime ? runtime->services() : detachedServices()).*slot;
    if (!held) held = makeStandIn(runtime);
    return held;
}

/// Milliseconds since the app started, on the current runtime's clock.
std::int64_t getTimer();
/// One-shot and repeating timers on the current runtime; ids are never 0.
TimerId setTimeout(std::int64_t delayMs, std::function<void()> fn);
TimerId setInterval(std::int64_t intervalMs, std::function<void()> fn);
void clearTimeout(TimerId id);
void clearInterval(TimerId id);

} // namespace tav
