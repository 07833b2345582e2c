// Listener identity and order, the three phases, propagation stops, and dispatch on a changing tree.
#include "platform/display/Container.h"

#include <gtest/gtest.h>

namespace tav {
namespace {

// Exercises event dispatch on bare dispatchers and then on a three-object display tree, with
// listeners that append to a vector the tests compare with an expected order. Listeners come from
// Listener::of for a bound member function or Listener::make for a lambda. Logged phase numbers
// are 1 for capture, 2 for the target and 3 for bubbling. The fixture's listeners read its stop
// settings when they run, so a test sets those and clears the log before it dispatches. Listeners
// hold plain pointers and references to test locals, which must outlive the dispatch.
struct Recorder {
    std::vector<std::string>* log;
    std::string tag;
    void onEvent(Event& e) { log->push_back(tag + ":" + std::to_string(static_cast<int>(e.eventPhase()))); }
    void other(Event&) { log->push_back(tag + ":other"); }
};

// Four things tell listeners apart here: the object, the member function, the capture flag and the
// event type. Priority is not among them, so five adds count as four.
TEST(EventDispatcherTest, SameListenerTwiceIsOneAndRemovalIsExact) {
    EventDispatcher d;
    std::vector<std::string> log;
    Recorder a{&log, "a"}, b{&log, "b"};
    d.addEventListener("x", Listener::of(&a, &Recorder::onEvent));
    d.addEventListener("x", Listener::of(&a, &Recorder::onEvent), false, 5); // same key: ignored
    d.addEventListener("x", Listener::of(&a, &Recorder::other));
    d.addEventListener("x", Listener::of(&b, &Recorder::onEvent));
    d.addEventListener("x", Listener::of(&a, &Recorder::onEvent), true); // capture is a separate listener
    EXPECT_EQ(d.listenerCount("x"), 4u);

    d.removeEventListener("x", Listener::of(&a, &Recorder::onEvent)); // the non-capture one only
    Event e("x");
    d.dispatchEvent(e);
    // The capture listener of a is still registered but does not run: at the target itself the
    // capture listeners are passed over.
    EXPECT_EQ((std::vector<std::string>{"a:other", "b:2"}), log);
    EXPECT_EQ(d.listenerCount("x"), 3u);

    // The Listener is kept in a variable because the same value must be handed to both adds and to
    // the removal for them to match.
    auto lambda = Listener::make([&log](Event&) { log.push_back("lambda"); });
    d.addEventListener("y", lambda);
    d.addEventListener("y", lambda);
    EXPECT_EQ(d.listenerCount("y"), 1u);
    d.removeEventListener("y", lambda);
    EXPECT_FALSE(d.hasEventListener("y"));
}

TEST(EventDispatcherTest, PriorityThenOrderAdded) {
    EventDispatcher d;
    std::vector<int> order;
    for (int i = 0; i < 4; ++i) {
        // Only listener 2 has priority 10, so it jumps ahead; 0, 1 and 3 tie at 0 and keep the
        // order they were added in.
        int priority = (i == 2) ? 10 : 0;
        d.addEventListener("x", Listener::make([&order, i](Event&) { order.push_back(i); }), false, priority);
    }
    Event e("x");
    d.dispatchEvent(e);
    EXPECT_EQ((std::vector<int>{2, 0, 1, 3}), order);
}

/// stage > mid > leaf, each with a capture and a bubble listener that log "<name>-<phase>".
class PhaseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        top = std::make_shared<Container>();
        mid = std::make_shared<Container>();
        leaf = std::make_shared<Container>();
        top->setName("top");
        mid->setName("mid");
        leaf->setName("leaf");
        top->addChild(mid);
        mid->addChild(leaf);
        // Raw pointers are captured below on purpose: a shared pointer to an object inside that
        // object's own listener would make it own itself and never be freed.
        for (auto* o : {top.get(), mid.get(), leaf.get()}) {
            for (bool capture : {true, false}) {
                o->addEventListener("x", Listener::make([this, o, capture](Event& e) {
                                        log.push_back(o->name() + (capture ? "-capture" : "-bubble") + "@" +
                                                      std::to_string(static_cast<int>(e.eventPhase())));
                                        // The comparison uses the entry just pushed, so the
                                        // listener that stops the event is itself in the log and
                                        // is its last entry, unless a later listener still runs.
                                        if (stopAt == log.back()) {
                                            if (immediate)
                                                e.stopImmediatePropagation();
                                            else
                                                e.stopPropagation();
                                        }
                                    }),
                                    capture);
            }
        }
    }
    // These are owners in addition to the parents' child lists. Taking an object out of the tree
    // does not free it while its member here is set.
    std::shared_ptr<Container> top, mid, leaf;
    std::vector<std::string> log;
    std::string stopAt;
    bool immediate = false;
};

TEST_F(PhaseTest, PhasesAndStops) {
    struct Case {
        bool bubbles;
        std::string stopAt;
        bool immediate;
        std::vector<std::string> expected;
    };
    // No row holds "leaf-capture", since the leaf is the target. A non-bubbling event still passes
    // down through the ancestors' capture listeners and merely ends at the leaf.
    std::vector<Case> cases = {
        {true,
         "",
         false,
         {"top-capture@1", "mid-capture@1", "leaf-bubble@2", "mid-bubble@3", "top-bubble@3"}},
        {false, "", false, {"top-capture@1", "mid-capture@1", "leaf-bubble@2"}},
        {true, "mid-capture@1", false, {"top-capture@1", "mid-capture@1"}},
        {true, "leaf-bubble@2", false, {"top-capture@1", "mid-capture@1", "leaf-bubble@2"}},
        {true, "mid-bubble@3", false, {"top-capture@1", "mid-capture@1", "leaf-bubble@2", "mid-bubble@3"}},
    };
    for (const auto& c : cases) {
        // The log and both stop settings live in the fixture and carry over from one case to the
        // next, so all three are set afresh.
        log.clear();
        stopAt = c.stopAt;
        immediate = c.immediate;
        Event e("x", c.bubbles);
        leaf->dispatchEvent(e);
        EXPECT_EQ(c.expected, log) << "stop at '" << c.stopAt << "' bubbles " << c.bubbles;
        // The phase goes back to None even when a listener stopped the event, while the target
        // stays readable after dispatch.
        EXPECT_EQ(e.eventPhase(), EventPhase::None);
        EXPECT_EQ(e.target(), leaf.get());
    }
}

TEST_F(PhaseTest, StopPropagationLetsTheCurrentObjectsOtherListenersRunButImmediateDoesNot) {
    std::vector<std::string> extra;
    // Added after the fixture's bubble listener with the same priority, so it runs second on mid
    // and can be cut off by the first.
    mid->addEventListener("x", Listener::make([&extra](Event&) { extra.push_back("mid-second"); }));
    for (bool imm : {false, true}) {
        log.clear();
        extra.clear();
        stopAt = "mid-bubble@3";
        immediate = imm;
        Event e("x", true);
        leaf->dispatchEvent(e);
        EXPECT_EQ(extra.size(), imm ? 0u : 1u) << "immediate " << imm;
        // Neither kind of stop lets the event reach top, whose bubble entry would otherwise come
        // last.
        EXPECT_EQ(log.back(), "mid-bubble@3");
    }
}

TEST_F(PhaseTest, PathIsFixedBeforeAnyListenerRuns) {
    // The leaf's own listener takes the leaf out of the tree and drops the middle's last owner:
    // the bubble still reaches the old ancestors, and nothing dangles.
    leaf->addEventListener("x", Listener::make([this](Event&) {
                               // Each removal needs its parent pointer, so mid is reset last. The
                               // fixture's bubble listener on mid then reads mid's name through a
                               // raw pointer, which works only if the dispatch itself keeps the
                               // path's objects alive.
                               mid->removeChild(leaf.get());
                               top->removeChild(mid.get());
                               mid.reset();
                           }));
    Event e("x", true);
    leaf->dispatchEvent(e);
    EXPECT_EQ(log.back(), "top-bubble@3");
    EXPECT_NE(std::find(log.begin(), log.end(), "mid-bubble@3"), log.end());
}

TEST(EventDispatcherTest, ListenersAddedDuringDispatchWaitAndRemovedOnesAreSkipped) {
    EventDispatcher d;
    std::vector<std::string> log;
    auto late = Listener::make([&log](Event&) { log.push_back("late"); });
    auto victim = Listener::make([&log](Event&) { log.push_back("victim"); });
    d.addEventListener("x", Listener::make([&](Event&) {
                           log.push_back("first");
                           // Both changes hit the list being walked: late must wait for the next
                           // dispatch, and victim must be skipped although its turn had not yet
                           // come.
                           d.addEventListener("x", late);
                           d.removeEventListener("x", victim);
                       }));
    d.addEventListener("x", victim);
    Event e1("x");
    d.dispatchEvent(e1);
    EXPECT_EQ((std::vector<std::string>{"first"}), log);
    log.clear();
    Event e2("x");
    d.dispatchEvent(e2);
    // The first listener adds late again in this round. That is a duplicate, so late still runs
    // once.
    EXPECT_EQ((std::vector<std::string>{"first", "late"}), log);
}

TEST(EventDispatcherTest, TypedListenersIgnoreOtherEventClassesAndRedispatchSendsACopy) {
    struct Special : Event {
        Special() : Event("x") {}
        // Redispatch copies through clone(), so this override keeps the copy a Special. A copy
        // sliced to Event would not reach onSpecial.
        std::unique_ptr<Event> clone() const override { return std::make_unique<Special>(*this); }
    };
    struct Receiver {
        int specials = 0;
        void onSpecial(Special&) { ++specials; }
    } r;
    EventDispatcher a, b;
    a.addEventListener("x", Listener::of(&r, &Receiver::onSpecial));
    b.addEventListener("x", Listener::of(&r, &Receiver::onSpecial));
    // Both events have the type "x", so the C++ class alone decides whether onSpecial is called.
    Event plain("x");
    a.dispatchEvent(plain);
    EXPECT_EQ(r.specials, 0);
    // Passing the event on from a listener sends a fresh copy of the same class.
    a.addEventListener("x", Listener::make([&b](Event& e) { b.dispatchEvent(e); }));
    Special s;
    a.dispatchEvent(s);
    // One call comes from a directly and one from b through the forwarding listener.
    EXPECT_EQ(r.specials, 2);
    // Had b been given s itself instead of a copy, the target would now be b.
    EXPECT_EQ(s.target(), &a);
}

} // namespace
} // namespace tav
