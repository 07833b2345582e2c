// The runtime's handler boundary: an exception escaping a listener, a timer callback, a frame script or
// a poller is one log line, and the next handler and the next tick still run. The framework's fatal end
// is not an exception of that kind and keeps its own path.
#include "framework/error/Errors.h"
#include "framework/error/FatalErrorCapture.h"
#include "framework/error/GameError.h"
#include "platform/Runtime.h"
#include "platform/display/Clip.h"
#include "platform/events/MouseEvent.h"
#include "support/LogCapture.h"
#include "support/TestSymbols.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tav {
namespace {

// Throws from four kinds of handler inside one runtime and checks both what still ran and what was
// logged. The struct keeps a virtual clock, the runtime on it and the list `ran`, to which the
// handlers append, so one comparison proves both order and survival. Tests register handlers, then
// call `tick()` or dispatch an event directly, and count the captured log lines. The last test
// goes the other way: a framework fatal error raised in a frame script must reach the fatal
// capture with its own output.
struct BoundaryWorld {
    VirtualClock clock{30};
    Runtime runtime{clock};
    std::shared_ptr<ClipLibrary> lib = ClipLibrary::make();
    std::vector<std::string> ran;

    /// A playing clip of two frames whose frame-2 script logs `name` and then does `then`.
    std::shared_ptr<Clip> scriptedClip(const std::string& name, std::function<void()> then = {}) {
        // The symbol name is built from `name`, so two scripted clips in one world get separate
        // library entries.
        test::SymbolBuilder b("Two" + name, 2);
        test::add(*lib, b);
        auto clip = lib->create("Two" + name);
        clip->setName(name);
        // The script holds `this`, so the world must outlive the clip's playing. The name is
        // pushed before `then` runs, so a script that throws still leaves its mark in `ran`.
        clip->addFrameScript(2, [this, name, then] {
            ran.push_back(name);
            if (then) then();
        });
        runtime.stage().addChild(clip);
        return clip;
    }
    void tick() {
        // The clock moves first because timers are judged due by its time; a tick without it would
        // leave a 1 ms timeout waiting.
        clock.advanceFrame();
        runtime.tick();
    }
};

TEST(HandlerFaultTest, EachKindOfHandlerThatThrowsIsOneLineAndTheRestRun) {
    BoundaryWorld w;
    test::LogCapture log;
    Stage& stage = w.runtime.stage();
    stage.addEventListener(Event::ENTER_FRAME, Listener::make([&](Event&) {
                               w.ran.push_back("listener 1");
                               throw std::out_of_range("doll number 6 is outside 1..5");
                           }));
    stage.addEventListener(Event::ENTER_FRAME,
                           Listener::make([&](Event&) { w.ran.push_back("listener 2"); }));
    setTimeout(1, [&] {
        w.ran.push_back("timer 1");
        // The timer that throws is registered ahead of a healthy one, so "timer 2" can appear only
        // if the fault was contained. The other kinds are paired in the same way.
        throw std::runtime_error("timer fault");
    });
    setTimeout(1, [&] { w.ran.push_back("timer 2"); });
    w.runtime.addPoller([&] {
        w.ran.push_back("poller 1");
        throw std::logic_error("poller fault");
    });
    w.runtime.addPoller([&] { w.ran.push_back("poller 2"); });
    w.scriptedClip("a", [] { throw std::runtime_error("script fault"); });
    w.scriptedClip("b");

    w.tick();
    // The throwing member of each pair comes first and its partner still follows.
    EXPECT_EQ(w.ran, (std::vector<std::string>{"timer 1", "timer 2", "poller 1", "poller 2", "listener 1",
                                               "listener 2", "a", "b"}));
    EXPECT_EQ(
        log.count("error: a listener of \"enterFrame\" on platform.display::Stage \"stage\" threw: doll "
                  "number 6 is outside 1..5"),
        1u);
    EXPECT_EQ(log.count(" threw: timer fault"), 1u);
    // The number in the message tells pollers apart, as they have no name; the first one added
    // here is 1.
    EXPECT_EQ(log.count("error: the poller 1 threw: poller fault"), 1u);
    EXPECT_EQ(log.count("error: the frame 2 script of platform.display::Clip \"a\" threw: script fault"), 1u);

    // The next ticks run the same way: nothing was dropped by the faults. The clips wrap to frame 1,
    // then come back to frame 2 on the tick after.
    w.ran.clear();
    w.tick();
    // The timers are absent because a timeout fires once, and throwing does not put "timer 1" back
    // in the queue.
    EXPECT_EQ(w.ran, (std::vector<std::string>{"poller 1", "poller 2", "listener 1", "listener 2"}));
    w.ran.clear();
    w.tick();
    EXPECT_EQ(w.ran,
              (std::vector<std::string>{"poller 1", "poller 2", "listener 1", "listener 2", "a", "b"}));
}

TEST(HandlerFaultTest, AListenerThatThrowsLeavesEveryPhaseOfTheDispatchGoing) {
    BoundaryWorld w;
    test::LogCapture log;
    Stage& stage = w.runtime.stage();
    auto clip = w.scriptedClip("c");
    stage.addEventListener(MouseEvent::MOUSE_DOWN, Listener::make([&](Event&) {
                               w.ran.push_back("capture");
                               throw std::runtime_error("capture fault");
                           }),
                           true);
    clip->addEventListener(MouseEvent::MOUSE_DOWN, Listener::make([&](Event&) {
                               w.ran.push_back("target");
                               throw std::runtime_error("target fault");
                           }));
    stage.addEventListener(MouseEvent::MOUSE_DOWN,
                           Listener::make([&](Event&) { w.ran.push_back("bubble"); }));
    MouseEvent press(MouseEvent::MOUSE_DOWN, true, {0, 0}, {0, 0}, true);
    // The event is dispatched with no tick around it, so the boundary has to sit in the dispatch
    // itself. No frame advances either, which is why "c" never shows up in `ran`.
    clip->dispatchEvent(press);
    EXPECT_EQ(w.ran, (std::vector<std::string>{"capture", "target", "bubble"}));
    EXPECT_EQ(
        log.count(
            "error: a listener of \"mouseDown\" on platform.display::Stage \"stage\" threw: capture fault"),
        1u);
    EXPECT_EQ(
        log.count("error: a listener of \"mouseDown\" on platform.display::Clip \"c\" threw: target fault"),
        1u);
}

TEST(HandlerFaultTest, TheFrameworksFatalEndPassesTheBoundary) {
    BoundaryWorld w;
    test::FatalErrorCapture fatal;
    w.scriptedClip("f", [] { fw::GameError::throwError(fw::ErrorAbstractClass(fw::Value(3))); });
    std::vector<std::string> lines = fatal.fatalLines([&] { w.tick(); });
    // At least two lines are needed before `size() - 2` is used, as the unsigned subtraction would
    // wrap on a shorter list.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.back(), fw::GameError::EXIT_MESSAGE);
    // `rfind` with position 0 matches only at the start of the line, so the rest of the message
    // may vary.
    EXPECT_EQ(lines[lines.size() - 2].rfind(">>> Error [Type: Internal] [Code: 1]", 0), 0u) << lines[0];
}

} // namespace
} // namespace tav
