// Timer order, deferral, clearing from callbacks and interval phase, run on a 30 fps virtual timeline.
#include "platform/time/TimerQueue.h"

#include "platform/time/Clock.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace tav {
namespace {

// A queue driven frame by frame, with named timers that log "<name>@<time>" when they run.
struct Timeline {
    // The queue keeps no clock of its own here: the time is passed in with each timer made and
    // each runDue().
    TimerQueue queue;
    // At 30 fps the frames fall at 33, 66, 100, 133, 166, 200 ms and so on, which explains the
    // times in the expected logs.
    VirtualClock clock{30};
    std::vector<std::string> log;
    // Holds the latest id for a name. Making a timer under a used name overwrites the old id but
    // doesn't clear the old timer.
    std::map<std::string, TimerId> ids;

    std::int64_t now() const { return clock.nowMs(); }

    // The logged time is the clock's when the callback runs, not the due time. The callback holds
    // a pointer to this Timeline, so the object must stay in place while its timers are pending.
    void timeout(const std::string& name, std::int64_t delay, std::function<void()> then = {}) {
        ids[name] = queue.setTimeout(
            delay,
            [this, name, then] {
                log.push_back(name + "@" + std::to_string(now()));
                // Called after the log line is written, so a timer's own line comes before
                // whatever its action logs, and is there even if the action throws.
                if (then) then();
            },
            now());
    }
    void interval(const std::string& name, std::int64_t every, std::function<void()> then = {}) {
        ids[name] = queue.setInterval(
            every,
            [this, name, then] {
                log.push_back(name + "@" + std::to_string(now()));
                if (then) then();
            },
            now());
    }
    void clearAndLog(const std::string& name) {
        log.push_back("clear " + name + (queue.clear(ids.at(name)) ? " -> true" : " -> false"));
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The clock moves first, so callbacks and the timers they make see the time of the new
            // frame.
            clock.advanceFrame();
            queue.runDue(now());
        }
    }
    // Empties the log as it returns it, so each check sees only what ran since the last one.
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }
};

// Inheriting Timeline lets the tests call its helpers directly, and each test gets a fresh queue,
// clock and log.
class TimerQueueTest : public testing::Test, protected Timeline {};

using Lines = std::vector<std::string>;

TEST_F(TimerQueueTest, RunsByDueTimeThenByCreationOrderAndNeverSynchronously) {
    timeout("a", 30);
    timeout("b", 10);
    timeout("c", 30);
    timeout("d", 10);
    // Delays of 0 and below count as 1 ms. These two therefore share due time 1 with "one" and run
    // before it only because they were made first.
    timeout("zero", 0);
    timeout("negative", -5);
    timeout("one", 1);
    ids["late"] = queue.setTimeout(
        5, [this] { log.push_back("late"); }, 20); // due 25, made last
    struct Step {
        std::int64_t runAt;
        Lines ran;
    };
    // The clock stands still in this test, so the labels read @0. At 29 the timers due at 10 run
    // before "late", due at 25, though it was made last; "a" and "c", due at 30, still wait.
    const Step steps[] = {
        {0, {}},
        {1, {"zero@0", "negative@0", "one@0"}},
        {9, {}},
        {29, {"b@0", "d@0", "late"}},
        {1000, {"a@0", "c@0"}},
    };
    for (const Step& s : steps) {
        queue.runDue(s.runAt);
        EXPECT_EQ(takeLog(), s.ran) << "runDue(" << s.runAt << ")";
    }
    EXPECT_EQ(queue.size(), 0u);
}

TEST_F(TimerQueueTest, TimersAddedDuringACallWaitForTheNextCallEvenWhenAlreadyDue) {
    // Runs on the first frame, at 33 ms, so the timers it makes with a delay of 0 or 1 are due at
    // 34.
    timeout("outer", 1, [this] {
        timeout("oneMs", 1);
        timeout("zeroMs", 0);
        interval("every1", 1);
        // Due at 5 although it is already 33: due, but made during this call.
        ids["past"] = queue.setTimeout(
            5, [this] { log.push_back("past"); }, 0);
    });
    frames(1);
    EXPECT_EQ(takeLog(), (Lines{"outer@33"}));
    // The same time again, but a new call: "past" may run now, while the three due at 34 may not.
    queue.runDue(33);
    EXPECT_EQ(takeLog(), (Lines{"past"}));
    queue.runDue(34);
    EXPECT_EQ(takeLog(), (Lines{"oneMs@33", "zeroMs@33", "every1@33"}));
}

TEST_F(TimerQueueTest, ClearingFromInsideCallbacks) {
    struct Case {
        const char* name;
        std::function<void(Timeline&)> setup;
        Lines expected; // over the first 10 frames (333 ms)
    };
    // Each case gets its own Timeline. Delays of 10 and 20 both come due on the first frame at 33
    // ms, so those timers fall in the same runDue() call.
    const Case cases[] = {
        {"a one-shot clears a later timer",
         [](Timeline& t) {
             // "b" is already due when "a" runs, yet clearing it must still stop it within this
             // call.
             t.timeout("a", 10, [&t] { t.clearAndLog("b"); });
             t.timeout("b", 20);
             t.timeout("c", 200);
         },
         {"a@33", "clear b -> true", "c@200"}},
        {"a one-shot clears a timer due at the same moment",
         [](Timeline& t) {
             t.timeout("a", 10, [&t] { t.clearAndLog("b"); });
             t.timeout("b", 10);
         },
         {"a@33", "clear b -> true"}},
        {"a later timer cannot clear one that already ran",
         [](Timeline& t) {
             t.timeout("a", 10);
             t.timeout("b", 10, [&t] { t.clearAndLog("a"); });
         },
         {"a@33", "b@33", "clear a -> false"}},
        {"a one-shot is no longer pending inside its own callback",
         [](Timeline& t) {
             // A one-shot leaves the queue before its callback is called, so clearing itself there
             // finds nothing. An interval, by contrast, is still pending during its run.
             t.timeout("a", 10, [&t] {
                 t.log.push_back(t.queue.pending(t.ids.at("a")) ? "pending" : "not pending");
                 t.clearAndLog("a");
             });
         },
         {"a@33", "not pending", "clear a -> false"}},
        {"an interval clears itself on its third run",
         [](Timeline& t) {
             // The count is shared because it must outlive this setup function. The runs due at
             // 50, 100 and 150 land on the frames at 66, 100 and 166.
             auto runs = std::make_shared<int>(0);
             t.interval("i", 50, [&t, runs] {
                 if (++*runs == 3) t.clearAndLog("i");
             });
         },
         {"i@66", "i@100", "i@166", "clear i -> true"}},
        {"an interval clears another interval due in the same call",
         [](Timeline& t) {
             // Both are due at 100 and "i" was made first, so "j" is cleared before its first run.
             // The pending check keeps later runs from logging a failed clear.
             t.interval("i", 100, [&t] {
                 if (t.queue.pending(t.ids.at("j"))) t.clearAndLog("j");
             });
             t.interval("j", 100);
         },
         {"i@100", "clear j -> true", "i@200", "i@300"}},
        {"a callback replaces the timer it cleared",
         [](Timeline& t) {
             // The old "b" must be cleared before its name is used again, or its id would be lost.
             // The new one is made at 33 and due at 133, which is exactly frame 4.
             t.timeout("a", 10, [&t] {
                 t.clearAndLog("b");
                 t.timeout("b", 100);
             });
             t.timeout("b", 10);
         },
         {"a@33", "clear b -> true", "b@133"}},
    };
    for (const Case& c : cases) {
        Timeline t;
        c.setup(t);
        t.frames(10);
        EXPECT_EQ(t.log, c.expected) << c.name;
    }
}

TEST_F(TimerQueueTest, SelfClearingCallbackKeepsItsCapturesAliveUntilItReturns) {
    // Captured state on the heap: the queue must not destroy the callback while it is running.
    const std::string payload(200, 'x');
    ids["self"] = queue.setInterval(
        10,
        [this, payload] {
            // The callback goes on to read its captured payload after this clear, so the queue has
            // to keep the callback alive until it returns.
            EXPECT_TRUE(queue.clear(ids.at("self")));
            log.push_back(payload);
        },
        0);
    // The first frame runs the callback; the other two show that it doesn't come back.
    frames(3);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], payload);
    EXPECT_EQ(queue.size(), 0u);
}

TEST_F(TimerQueueTest, IntervalsKeepTheirPhaseAt30Fps) {
    struct Case {
        std::int64_t every;
        int seconds;
        std::size_t fires;
        std::vector<std::int64_t> firstTimes;
    };
    // With 45 ms, due times 45, 90 and 135 fall on the frames at 66, 100 and 166. Lateness doesn't
    // build up, so 10 seconds hold 10000 / 45 = 222 runs.
    const Case cases[] = {
        {2000, 10, 5, {2000, 4000, 6000, 8000, 10000}},
        {100, 1, 10, {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}},
        {45, 10, 222, {66, 100, 166, 200, 233, 300}},
        {10, 1, 30, {33, 66, 100, 133}}, // faster than the frame rate: once a frame, no bursts
    };
    for (const Case& c : cases) {
        TimerQueue q;
        VirtualClock clk(30);
        std::vector<std::int64_t> times;
        const TimerId id = q.setInterval(
            c.every, [&] { times.push_back(clk.nowMs()); }, 0);
        for (int f = 0; f < 30 * c.seconds; ++f) {
            clk.advanceFrame();
            q.runDue(clk.nowMs());
        }
        SCOPED_TRACE(testing::Message() << "every " << c.every << " ms");
        // Must stop the test on failure: the comparison below reads as many entries of times as
        // firstTimes has.
        ASSERT_EQ(times.size(), c.fires);
        EXPECT_TRUE(std::equal(c.firstTimes.begin(), c.firstTimes.end(), times.begin()));
        // Frames are at most 34 ms apart, so from this length on no two runs can fall on one
        // frame. Shorter intervals skip runs, and the k-th run no longer matches k * interval.
        if (c.every >= 34) {
            // The k-th run happens on the first frame at or after k * interval.
            for (std::size_t k = 1; k <= times.size(); ++k) {
                const std::int64_t ideal = static_cast<std::int64_t>(k) * c.every;
                EXPECT_GE(times[k - 1], ideal) << "run " << k;
                EXPECT_LT(times[k - 1], ideal + 34) << "run " << k;
            }
        }
        EXPECT_TRUE(q.pending(id));
    }
}

TEST_F(TimerQueueTest, IntervalFallenBehindFiresOnceAndRestartsFromNow) {
    const TimerId id = queue.setInterval(
        10, [this] { log.push_back("tick"); }, 0);
    struct Step {
        std::int64_t runAt;
        std::size_t totalFires;
        std::int64_t nextDue;
    };
    // The number of runs is a running total. At 1000 the timer due at 10 runs once and is next due
    // at 1000 + 10; at 1025 it is only 5 ms late, so it stays on 1030 instead of moving to 1035.
    const Step steps[] = {
        {1000, 1, 1010},                                   // 100 intervals late: one run, not a hundred
        {1009, 1, 1010}, {1010, 2, 1020}, {1025, 3, 1030}, // less than a whole interval late: keeps its phase
        {1030, 4, 1040},
    };
    for (const Step& s : steps) {
        queue.runDue(s.runAt);
        EXPECT_EQ(log.size(), s.totalFires) << "runDue(" << s.runAt << ")";
        EXPECT_EQ(queue.nextDueMs(), s.nextDue) << "runDue(" << s.runAt << ")";
    }
    EXPECT_TRUE(queue.pending(id));
}

TEST_F(TimerQueueTest, IdsCountUpFromOneAndAreNeverReused) {
    const TimerId a = queue.setTimeout(
        50, [] {}, 0);
    const TimerId b = queue.setInterval(
        20, [] {}, 0);
    const TimerId c = queue.setTimeout(
        80, [] {}, 0);
    EXPECT_EQ((std::vector<TimerId>{a, b, c}), (std::vector<TimerId>{1, 2, 3}));
    EXPECT_EQ(queue.size(), 3u);
    EXPECT_EQ(queue.nextDueMs(), 20);

    EXPECT_TRUE(queue.clear(b));
    EXPECT_FALSE(queue.clear(b));
    // Ids start at 1, so 0 belongs to no timer.
    EXPECT_FALSE(queue.clear(0));
    EXPECT_FALSE(queue.clear(999));
    EXPECT_FALSE(queue.pending(b));
    EXPECT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue.nextDueMs(), 50) << "clearing the earliest timer moves the next due time on";
    // The cleared id 2 isn't handed out again. This timer is due at 1 and so runs along with "a"
    // in the call below.
    EXPECT_EQ(queue.setTimeout(
                  1, [] {}, 0),
              4u);

    queue.runDue(50);
    EXPECT_FALSE(queue.pending(a));
    EXPECT_TRUE(queue.pending(c));
    EXPECT_EQ(queue.nextDueMs(), 80);
    queue.runDue(80);
    EXPECT_EQ(queue.size(), 0u);
    EXPECT_EQ(queue.nextDueMs(), std::nullopt);

    // A delay too large to add to the time saturates instead of overflowing.
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    const TimerId far = queue.setTimeout(
        max, [] {}, 1000);
    EXPECT_EQ(queue.nextDueMs(), max);
    // The due time was capped at the largest value, so one millisecond before it the timer must
    // still be waiting.
    queue.runDue(max - 1);
    EXPECT_TRUE(queue.pending(far));
}

TEST_F(TimerQueueTest, NextDueInsideACallbackCountsTimersStillToRunInThisCall) {
    std::vector<std::optional<std::int64_t>> seen;
    queue.setTimeout(
        10, [&] { seen.push_back(queue.nextDueMs()); }, 0);
    queue.setTimeout(
        20, [&] { seen.push_back(queue.nextDueMs()); }, 0);
    const TimerId third = queue.setTimeout(
        30, [] {}, 0);
    queue.setTimeout(
        100, [] {}, 0);
    queue.setTimeout(
        25, [&] { seen.push_back(queue.nextDueMs()); }, 0); // id 5, due between the others
    queue.setTimeout(
        15,
        [&] {
            // Removes the timer due at 30 from the middle of the running call. The effect shows in
            // the last reading, made at 25, which gives 100 and not 30.
            EXPECT_TRUE(queue.clear(third));
            seen.push_back(queue.nextDueMs());
        },
        0);
    queue.runDue(50);
    using O = std::optional<std::int64_t>;
    // The callbacks run at 10, 15, 20 and 25, and each sees the due time after its own: the
    // running timer no longer counts.
    EXPECT_EQ(seen, (std::vector<O>{O(15), O(20), O(25), O(100)}));
}

TEST_F(TimerQueueTest, ManyTimersWithMostClearedRunInDueThenIdOrder) {
    // The fixed seed makes the run repeatable.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> delay(1, 3000);
    std::bernoulli_distribution drop(0.8);
    struct Made {
        std::int64_t due;
        TimerId id;
        bool kept;
    };
    std::vector<Made> made;
    std::vector<std::size_t> fired;
    for (std::size_t i = 0; i < 5000; ++i) {
        const std::int64_t d = delay(rng);
        made.push_back({d,
                        queue.setTimeout(
                            d, [&fired, i] { fired.push_back(i); }, 0),
                        true});
    }
    for (Made& m : made) {
        // Clears about four in five, leaving roughly 1000 of 5000 timers, so the cleared ones far
        // outnumber those that must still run in order.
        if (drop(rng)) {
            ASSERT_TRUE(queue.clear(m.id));
            m.kept = false;
        }
    }
    std::vector<std::size_t> expected;
    for (std::size_t i = 0; i < made.size(); ++i)
        if (made[i].kept) expected.push_back(i);
    // Sorts positions, not timers, because the callbacks record their position. The id settles
    // equal due times.
    std::sort(expected.begin(), expected.end(), [&](std::size_t x, std::size_t y) {
        return std::tie(made[x].due, made[x].id) < std::tie(made[y].due, made[y].id);
    });
    EXPECT_EQ(queue.size(), expected.size());
    // The earliest due time has to come from a kept timer, even where cleared ones were due
    // sooner.
    ASSERT_EQ(queue.nextDueMs(), made[expected.front()].due);

    // Four seconds of frames go past the longest delay of 3000 ms. One frame covers about 33 due
    // times, so order is tested within a call as well.
    frames(30 * 4);
    EXPECT_EQ(fired, expected);
    EXPECT_EQ(queue.size(), 0u);
    EXPECT_EQ(queue.nextDueMs(), std::nullopt);
}

TEST_F(TimerQueueTest, AThrowingCallbackIsReportedAndTheRestRun) {
    test::LogCapture lines;
    timeout("throws", 10, [] { throw std::runtime_error("boom"); });
    timeout("b", 10);
    auto calls = std::make_shared<int>(0);
    // Due at 5, so it runs before the timeouts due at 10. It throws only on its first run, which
    // lets the second show that the interval survived.
    interval("i", 5, [calls] {
        if (++*calls == 1) throw std::out_of_range("first run");
    });
    queue.runDue(10);
    EXPECT_EQ(takeLog(), (Lines{"i@0", "throws@0", "b@0"}));
    EXPECT_EQ(lines.count("error: the interval timer " + std::to_string(ids["i"]) + " threw: first run"), 1u);
    EXPECT_EQ(lines.count("error: the timeout " + std::to_string(ids["throws"]) + " threw: boom"), 1u);
    queue.runDue(15);
    EXPECT_EQ(takeLog(), (Lines{"i@0"})) << "the interval kept its callback after throwing";
    EXPECT_EQ(*calls, 2);
}

// What is not a std::exception (the framework's fatal end, as tests see it) passes the boundary.
TEST_F(TimerQueueTest, AnEscapingNonStandardExceptionLeavesTheRestPending) {
    // Not derived from std::exception, so the queue lets it through to the caller of runDue().
    struct Fatal {};
    timeout("throws", 10, [] { throw Fatal{}; });
    timeout("b", 10);
    timeout("c", 20);
    auto calls = std::make_shared<int>(0);
    interval("i", 5, [calls] {
        if (++*calls == 1) throw Fatal{};
    });
    EXPECT_THROW(queue.runDue(50), Fatal); // "i" (due 5) throws first
    EXPECT_EQ(takeLog(), (Lines{"i@0"}));
    // Four remain: the three timeouts that had no turn, and the interval, which was given its next
    // due time although its run threw.
    EXPECT_EQ(queue.size(), 4u);
    // The interval has moved past 50, so "throws" is next. It is used up by its run even though it
    // throws, and the following call goes on with "b" and "c".
    EXPECT_THROW(queue.runDue(50), Fatal);
    EXPECT_EQ(takeLog(), (Lines{"throws@0"}));
    queue.runDue(50);
    EXPECT_EQ(takeLog(), (Lines{"b@0", "c@0"}));
    queue.runDue(60);
    EXPECT_EQ(takeLog(), (Lines{"i@0"})) << "the interval kept its callback after throwing";
    EXPECT_EQ(*calls, 2);
}

} // namespace
} // namespace tav
