// The order of one tick, deferral by timers, and the Timer object.
#include "platform/Runtime.h"
#include "platform/display/Clip.h"
#include "platform/events/KeyEvent.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/TimerEvent.h"
#include "platform/media/SilentSoundSystem.h"
#include "platform/media/Sound.h"
#include "platform/media/SoundSystem.h"
#include "platform/net/WebClient.h"
#include "platform/time/Timer.h"
#include "support/TestSymbols.h"

#include <gtest/gtest.h>

namespace tav {
namespace {

// Drives runtimes by hand on virtual clocks and compares logs of what ran, and when, with exact
// sequences. Input is queued and then delivered either by a tick or by `deliverInput()`, while
// timeouts wait for a tick whose clock time has reached them. The later tests put several runtimes
// in one process and follow which one is current, since free functions such as `setTimeout`,
// `getTimer` and `webClient` take no runtime argument. This pointer lets a clip made by the
// library reach the log of the running test.
std::vector<std::string>* g_tickLog = nullptr;

class TickLoggingClip : public Clip {
    TAV_CLASS(TickLoggingClip, Clip, "tests")

  protected:
    void construct() override {
        // The clip starts on frame 1, so the first tick carries it to frame 2 and runs this
        // script.
        addFrameScript(2, [] { g_tickLog->push_back("timeline"); });
    }
};

TEST(RuntimeTest, OneTickRunsInputTimersPollersEnterFrameTimelinesRender) {
    std::vector<std::string> log;
    // Set before the tick, because the frame script dereferences the pointer without a check.
    g_tickLog = &log;
    // Registered before `create`, so that the symbol's class name can be resolved to this class.
    ClassRegistry::global().add<TickLoggingClip>();
    VirtualClock clock(30);
    Runtime runtime(clock);
    auto lib = ClipLibrary::make();
    test::SymbolBuilder b("Ticker", 2);
    b.className("TickLoggingClip");
    test::add(*lib, b);
    auto clip = lib->create("Ticker");
    runtime.stage().addChild(clip);

    runtime.stage().addEventListener(MouseEvent::MOUSE_MOVE,
                                     Listener::make([&](Event&) { log.push_back("input"); }));
    clip->addEventListener(Event::ENTER_FRAME, Listener::make([&](Event&) { log.push_back("enterFrame"); }));
    runtime.addPoller([&] { log.push_back("poller"); });
    runtime.setRenderer([&](Stage&) { log.push_back("render"); });
    // The timer is registered after the listeners, the poller and the renderer yet must run
    // second, so the expected list reflects the tick's own order and not that of registration.
    setTimeout(1, [&] { log.push_back("timer"); });
    runtime.queueInput({InputEvent::Kind::PointerMove, {5, 5}});
    EXPECT_TRUE(log.empty()) << "queued input waits for the tick";

    clock.advanceFrame();
    runtime.tick();
    EXPECT_EQ((std::vector<std::string>{"input", "timer", "poller", "enterFrame", "timeline", "render"}),
              log);
    // The log is a local of this test, so the global must not keep pointing at it.
    g_tickLog = nullptr;
}

TEST(RuntimeTest, APressOrReleaseMovesThePointerOnlyWhenItComesFromElsewhere) {
    VirtualClock clock(30);
    Runtime runtime(clock);
    std::vector<std::string> seen;
    for (const char* type : {MouseEvent::MOUSE_MOVE, MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP})
        runtime.stage().addEventListener(type, Listener::make([&](MouseEvent& e) {
                                             // The cast to int keeps the text short:
                                             // `std::to_string` on a double would give "5.000000".
                                             seen.push_back(e.type() + " " +
                                                            std::to_string(static_cast<int>(e.stageX())));
                                         }));
    runtime.queueInput({InputEvent::Kind::PointerMove, {5, 5}});
    runtime.queueInput({InputEvent::Kind::PointerDown, {5, 5}});
    runtime.queueInput({InputEvent::Kind::PointerUp, {5, 5}});
    runtime.queueInput({InputEvent::Kind::PointerDown, {9, 5}});
    runtime.queueInput({InputEvent::Kind::PointerUp, {12, 5}});
    // Delivers the queue without a tick, so nothing but input can add to `seen`.
    runtime.deliverInput();
    // The press and release at 5 find the pointer already there and add no move. The press at 9
    // and the release at 12 are each preceded by a move to the new place.
    EXPECT_EQ(seen, (std::vector<std::string>{"mouseMove 5", "mouseDown 5", "mouseUp 5", "mouseMove 9",
                                              "mouseDown 9", "mouseMove 12", "mouseUp 12"}));
}

TEST(RuntimeTest, TimersDeferPastTheCurrentHandlerAndFireOnTheFirstDueTick) {
    VirtualClock clock(30);
    Runtime runtime(clock);
    std::vector<std::pair<std::string, std::int64_t>> fired;
    setTimeout(1, [&] {
        fired.emplace_back("1ms", getTimer());
        // Set at 33 ms, this is due at 34 ms, so it waits for the next frame at 66 ms even though
        // its delay is only 1 ms.
        setTimeout(1, [&] { fired.emplace_back("nested", getTimer()); });
    });
    setTimeout(250, [&] { fired.emplace_back("250ms", getTimer()); });
    TimerId cancelled = setTimeout(100, [&] { fired.emplace_back("cancelled", getTimer()); });
    clearTimeout(cancelled);
    // Nine frames at 30 per second reach 300 ms, past all three deadlines, so the cancelled timer
    // had its chance to fire.
    for (int i = 0; i < 9; ++i) {
        clock.advanceFrame();
        runtime.tick();
    }
    using P = std::pair<std::string, std::int64_t>;
    // Frames fall at 33, 66, 100 ms and so on. The 250 ms timer misses the frame at 233 and fires
    // at 266.
    EXPECT_EQ((std::vector<P>{{"1ms", 33}, {"nested", 66}, {"250ms", 266}}), fired);
}

TEST(RuntimeTest, TimerObjectCountsAndCompletes) {
    VirtualClock clock(30);
    Runtime runtime(clock);
    Timer timer(100, 3);
    std::vector<std::string> log;
    timer.addEventListener(TimerEvent::TIMER, Listener::make([&](Event&) {
                               log.push_back("tick " + std::to_string(timer.currentCount()) + " at " +
                                             std::to_string(getTimer()));
                           }));
    timer.addEventListener(TimerEvent::TIMER_COMPLETE,
                           Listener::make([&](Event&) { log.push_back("complete"); }));
    timer.start();
    // Twenty frames last about 666 ms, enough for six intervals of 100 ms, so stopping after three
    // is the timer's own doing.
    for (int i = 0; i < 20; ++i) {
        clock.advanceFrame();
        runtime.tick();
    }
    // The completion event comes after the third tick event, not in place of it.
    EXPECT_EQ((std::vector<std::string>{"tick 1 at 100", "tick 2 at 200", "tick 3 at 300", "complete"}), log);
    EXPECT_FALSE(timer.running());
    timer.reset();
    EXPECT_EQ(timer.currentCount(), 0);
}

TEST(RuntimeTest, KeysReachTheApplicationThenTheStage) {
    VirtualClock clock(30);
    Runtime runtime(clock);
    std::vector<std::string> log;
    runtime.application().addEventListener(KeyEvent::KEY_DOWN, Listener::make([&](KeyEvent& e) {
                                               log.push_back("app " + std::to_string(e.keyCode()));
                                               // The exit is asked for in the middle of a dispatch;
                                               // it is recorded on the application and does not end
                                               // the process.
                                               if (e.keyCode() == Keys::BACK) runtime.application().exit(0);
                                           }));
    runtime.stage().addEventListener(KeyEvent::KEY_DOWN, Listener::make([&](KeyEvent& e) {
                                         log.push_back("stage " + std::to_string(e.keyCode()));
                                     }));
    runtime.queueInput({InputEvent::Kind::KeyDown, {}, Keys::MENU});
    runtime.queueInput({InputEvent::Kind::KeyDown, {}, Keys::BACK});
    runtime.deliverInput();
    // Two keys with two listeners each give four entries, so the stage still hears BACK after the
    // application has asked to exit.
    EXPECT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0], "app " + std::to_string(Keys::MENU));
    EXPECT_EQ(log[1], "stage " + std::to_string(Keys::MENU));
    EXPECT_TRUE(runtime.application().exitRequested());
    EXPECT_EQ(runtime.application().exitCode(), 0);
}

// Two runtimes in one process, as a browser host or a side-by-side test has them: each tick's enter-frame,
// timers and services belong to the runtime that ticks, whichever was made last.
TEST(RuntimeTest, TwoRuntimesInOneProcessEachRunTheirOwnFrameTimersAndServices) {
    std::vector<std::string> log;
    // `who` is copied into the listener, which outlives this call and its argument; `log` is held
    // by reference and outlives both runtimes.
    auto listen = [&log](Clip& clip, const std::string& who) {
        clip.addEventListener(Event::ENTER_FRAME, Listener::make([&log, who](Event&) {
                                  log.push_back(who + " frame");
                                  // Work started by a handler stays with the handler's runtime.
                                  setTimeout(1, [&log, who] { log.push_back(who + " timer"); });
                                  Sound(who + "Snd").play();
                              }));
    };
    VirtualClock clockA(30), clockB(30);
    Runtime a(clockA);
    auto clipA = std::make_shared<Clip>();
    a.stage().addChild(clipA);
    listen(*clipA, "a");
    Runtime b(clockB);
    auto clipB = std::make_shared<Clip>();
    b.stage().addChild(clipB);
    listen(*clipB, "b");
    ASSERT_EQ(Runtime::current(), &b) << "the newest runtime is current between ticks";
    // Each clip is on the list of the runtime whose stage it was added to.
    EXPECT_TRUE(a.enterFrameList().contains(*clipA));
    EXPECT_TRUE(b.enterFrameList().contains(*clipB));

    clockA.advanceFrame();
    // `b` is current when this starts, so the tick has to make `a` current for its handlers;
    // otherwise the timeout and the sound would land in `b`.
    a.tick();
    EXPECT_EQ((std::vector<std::string>{"a frame"}), log);
    EXPECT_EQ(a.timers().size(), 1u);
    EXPECT_EQ(b.timers().size(), 0u);
    EXPECT_EQ(Runtime::current(), &b) << "a's tick is over";

    clockB.advanceFrame();
    b.tick();
    clockA.advanceFrame();
    a.tick();
    // On its second tick `a` fires the timeout set during its first, ahead of its enter-frame. The
    // timer of `b` is still pending, as `b` has ticked once.
    EXPECT_EQ((std::vector<std::string>{"a frame", "b frame", "a timer", "a frame"}), log);

    auto* soundA = dynamic_cast<SilentSoundSystem*>(a.services().sound.get());
    auto* soundB = dynamic_cast<SilentSoundSystem*>(b.services().sound.get());
    ASSERT_TRUE(soundA && soundB);
    EXPECT_NE(soundA, soundB);
    // One sound is played per enter-frame: `a` has ticked twice and `b` once.
    ASSERT_EQ(soundA->records().size(), 2u);
    EXPECT_EQ(soundA->records()[0].name, "aSnd");
    ASSERT_EQ(soundB->records().size(), 1u);
    EXPECT_EQ(soundB->records()[0].name, "bSnd");
    {
        // A host that drives a between ticks makes it current for that while.
        Runtime::Activation useA(a);
        WebClient* used = &webClient();
        EXPECT_EQ(used, a.services().web.get());
        // The clocks differ here, two frames against one, so the time shows which runtime
        // answered.
        EXPECT_EQ(getTimer(), clockA.nowMs());
    }
    // The activation ended with its block, so `b` is current again.
    WebClient* used = &webClient();
    EXPECT_EQ(used, b.services().web.get());
}

TEST(RuntimeTest, TheCurrentRuntimeFallsBackToTheNewestLiveOneWhateverOrderTheyGoIn) {
    VirtualClock clock(30);
    auto a = std::make_unique<Runtime>(clock);
    auto b = std::make_unique<Runtime>(clock);
    auto c = std::make_unique<Runtime>(clock);
    EXPECT_EQ(Runtime::current(), c.get());
    b.reset(); // from the middle of the chain
    EXPECT_EQ(Runtime::current(), c.get());
    c.reset();
    EXPECT_EQ(Runtime::current(), a.get()) << "b is gone, so a comes next";
    {
        // Activating the runtime that is already current, and ending that activation, must leave
        // the chain intact for the reset that follows.
        Runtime::Activation use(*a);
        EXPECT_EQ(Runtime::current(), a.get());
    }
    a.reset();
    EXPECT_EQ(Runtime::current(), nullptr);
    // Without a runtime there is no clock to ask, and the time reads 0.
    EXPECT_EQ(getTimer(), 0);
    // With no runtime, services come from the one detached record, made once.
    WebClient* first = &webClient();
    EXPECT_EQ(first, detachedServices().web.get());
    EXPECT_EQ(&webClient(), first);
}

} // namespace
} // namespace tav
