// The frame timer on a real entity and frame loop: units of a tenth of a second counted in frames,
// delayed and periodic records, freezing, clearing, and the warnings before initialisation.
#include "framework/entity/Entity.h"
#include "framework/entity/StageFixture.h"
#include "framework/timing/FrameTimer.h"

#include <gtest/gtest.h>

namespace tav::fw {
namespace {

// The frame rate is a constructor parameter so that a derived fixture can run the same helpers at
// another rate. At the default 24 a unit is 2 frames, which is why the tests write frame counts as
// 2 times the units.
class FrameTimerTest : public test::StageFixture {
  protected:
    explicit FrameTimerTest(int fps = 24) : StageFixture(fps) {
        owner = Entity::make<Entity>();
        stage().addChild(owner);
        frames(1); // created: the timer reads the frame rate
    }
    FrameTimer& timer() { return owner->frameTimer(); }

    /// A function that logs "name@units" at each call.
    Function rec(const std::string& name) {
        // The unit count is read when the function is called, not when it is registered, so the
        // logged number tells the unit in which it fired.
        return Function::make(
            [this, name] { fired.push_back(name + "@" + std::to_string(timer().frameUnitCount())); }, name);
    }
    /// Runs frames until something fires (at most `limit`); answers how many ran.
    int framesUntilFired(int limit = 1000) {
        // What counts is growth of the fired list. A function that does not write to it goes
        // unnoticed, and -1 means the limit passed without an entry.
        std::size_t before = fired.size();
        for (int i = 1; i <= limit; ++i) {
            frames(1);
            if (fired.size() > before) return i;
        }
        return -1;
    }

    std::shared_ptr<Entity> owner;
    std::vector<std::string> fired;
};

using Lines = std::vector<std::string>;

TEST(FrameTimerUnits, SecondsAreFlooredToTenths) {
    struct Case {
        double seconds;
        std::uint32_t units;
    };
    // In doubles 0.3 / 0.1 comes out just below 3 and 0.7 / 0.1 just below 7, so flooring gives 2
    // and 6. Anything under a tenth, such as 0.05, becomes 0 units, a case that the timer treats
    // specially.
    for (Case c :
         {Case{1, 10}, Case{0.3, 2}, Case{0.7, 6}, Case{0.05, 0}, Case{0.5, 5}, Case{2, 20}, Case{0, 0}}) {
        EXPECT_EQ(FrameTimer::toUnits(c.seconds), c.units) << c.seconds;
    }
}

TEST_F(FrameTimerTest, ReadsTheFrameRateAndFiresADelayInUnitsOfTwoFrames) {
    EXPECT_TRUE(timer().initialized());
    EXPECT_EQ(timer().frameRate(), 24u);
    // A tenth of a second at 24 frames is 2.4 frames, floored to 2. A delay of 1 second is 10
    // units and so takes 20 frames, not 24.
    EXPECT_EQ(timer().frameUnit(), 2u);
    EXPECT_FALSE(timer().active()) << "no records, no listener";

    timer().delayedCall(rec("a"), 1);
    EXPECT_TRUE(timer().active());
    EXPECT_EQ(framesUntilFired(), 20) << "registered at a unit boundary";
    EXPECT_EQ(timer().recordCount(), 0u);
    EXPECT_FALSE(timer().active()) << "the last record gone: it stops listening";

    // This long delay keeps the listener alive so that units go on being counted. Without it the
    // timer would be idle and the next record could not be registered in the middle of a unit.
    timer().delayedCall(rec("keeps it running"), 100);
    frames(1); // one frame of the unit has passed
    timer().delayedCall(rec("b"), 1);
    // The unit already begun counts as the first of the ten: its one remaining frame plus 9 units
    // of 2 frames make 19.
    EXPECT_EQ(framesUntilFired(), 19);
    EXPECT_EQ(fired.back(), "b@" + std::to_string(timer().frameUnitCount()));
}

TEST_F(FrameTimerTest, PeriodicCallsWithAndWithoutDuration) {
    // The arguments are the function, the period, whether to wait for the first period, and the
    // duration. Period 0.5 is 5 units and duration 2 is 20 units, and the call due at unit 20 is
    // still made before the record goes.
    timer().periodicCall(rec("limited"), 0.5, true, 2);
    timer().periodicCall(rec("forever"), 0.5);
    frames(2 * 30);
    EXPECT_EQ(fired, (Lines{"limited@5", "forever@5", "limited@10", "forever@10", "limited@15", "forever@15",
                            "limited@20", "forever@20", "forever@25", "forever@30"}));
    EXPECT_EQ(timer().recordCount(), 1u) << "the limited one is removed at 20 units";
}

TEST_F(FrameTimerTest, ZeroUnitDelaysAndPeriods) {
    timer().delayedCall(rec("too short"), 0.05);
    // A period of 0 units never comes due, but the duration of 1 second is still counted, so this
    // record leaves after 10 units. The 80 frames below are 40 units, well past that.
    timer().periodicCall(rec("no period"), 0.05, true, 1);
    frames(2 * 40);
    EXPECT_TRUE(fired.empty()) << "neither fires";
    EXPECT_EQ(timer().recordCount(), 1u)
        << "the period's record goes when its duration ends; the delay stays";
    EXPECT_TRUE(timer().active());
    timer().clear();
    EXPECT_EQ(timer().recordCount(), 0u);
    EXPECT_FALSE(timer().active());
    // Clearing also sets the unit count back to 0, which is why the inner call below is logged at
    // unit 1.
    EXPECT_EQ(timer().frameUnitCount(), 0u);

    // Registered by a function the timer is calling: a zero delay fires in that same walk.
    timer().delayedCall(Function::make([this] { timer().delayedCall(rec("inner"), 0.01); }), 0.1);
    frames(2);
    EXPECT_EQ(fired, (Lines{"inner@1"}));
}

TEST_F(FrameTimerTest, NextTimeDecidesWhetherARecordAddedInAWalkFiresAtOnce) {
    timer().delayedCall(Function::make([this] {
                            // The outer function runs at unit 1. With false the first call comes
                            // in that same walk and then every 2 units: 1, 3, 5. With true it
                            // waits one period: 3, 5. The duration of 4 units ends at unit 5 for
                            // both, and that last call is still made.
                            timer().periodicCall(rec("at once"), 0.2, false, 0.4);
                            timer().periodicCall(rec("next time"), 0.2, true, 0.4);
                        }),
                        0.1);
    frames(2 * 5);
    EXPECT_EQ(fired, (Lines{"at once@1", "at once@3", "next time@3", "at once@5", "next time@5"}));
    EXPECT_EQ(timer().recordCount(), 0u);
}

TEST_F(FrameTimerTest, SameUnitInRegistrationOrderAndClearEndsTheWalk) {
    timer().delayedCall(rec("first"), 0.2);
    // All three records are due at unit 2 and are called in the order they were added. The second
    // clears the timer from inside the walk, so the third must not be called although its turn was
    // next.
    timer().delayedCall(Function::make([this] {
                            fired.push_back("clearing");
                            timer().clear();
                        }),
                        0.2);
    timer().delayedCall(rec("never"), 0.2);
    // Three units are run, one more than the delay, so a call that was merely late would be seen
    // too.
    frames(2 * 3);
    EXPECT_EQ(fired, (Lines{"first@2", "clearing"}));
    EXPECT_EQ(timer().recordCount(), 0u);
}

TEST_F(FrameTimerTest, FrozenFramesDoNotCount) {
    timer().delayedCall(rec("a"), 0.5);
    frames(4); // 2 units
    // Freezing takes the listener away but keeps the record and the count. Of 5 units 2 have
    // passed, so after unfreezing 3 units, or 6 frames, remain, however long the freeze lasted.
    timer().freeze();
    EXPECT_FALSE(timer().active());
    frames(20);
    EXPECT_EQ(timer().frameUnitCount(), 2u);
    timer().unFreeze();
    EXPECT_EQ(framesUntilFired(), 6);
    EXPECT_EQ(fired, (Lines{"a@5"}));
}

TEST_F(FrameTimerTest, DestructionStopsItAndARecreationStartsAfresh) {
    owner->set_aware_after_destroy(true);
    timer().delayedCall(rec("a"), 0.5);
    frames(2);
    // Leaving the stage halts the timer as a freeze does. One of 5 units has been counted, so the
    // 4 left take 8 frames once unFreeze() is called.
    stage().removeChild(owner.get());
    EXPECT_FALSE(timer().active());
    frames(40);
    EXPECT_EQ(timer().frameUnitCount(), 1u) << "time off the stage does not count";
    EXPECT_EQ(timer().recordCount(), 1u) << "not created again while off the stage: the records stay";
    timer().unFreeze();
    EXPECT_EQ(framesUntilFired(), 8);

    // A timer made off the stage initialises at each creation of its owner, with no records.
    auto late = Entity::make<Entity>();
    late->set_aware_after_destroy(true);
    stage().addChild(late);
    frames(1);
    late->frameTimer().delayedCall(rec("lost"), 1);
    // Here the owner returns to the stage and is created a second time, which initialises its
    // timer again and discards the pending record. The first owner kept its record because it was
    // never created anew.
    stage().removeChild(late.get());
    stage().addChild(late);
    frames(1);
    EXPECT_TRUE(late->created());
    EXPECT_EQ(late->frameTimer().recordCount(), 0u);
}

/// Uses its timer from its create() hook, which the header warns against.
class EagerTimerUser : public Entity {
    TAV_CLASS(EagerTimerUser, tav::fw::Entity, "tests")

  protected:
    void create() override {
        // Before initialisation a delayedCall() would merely warn, hence the guard. At a
        // recreation the timer is still initialised from the time before, so the call goes through
        // and leaves a record for the following initialisation to deal with.
        if (frameTimer().initialized()) frameTimer().delayedCall(Function::make([] {}), 1);
    }
};

TEST_F(FrameTimerTest, InitialisationAtARecreationStartsWithoutAListener) {
    auto eager = Entity::make<EagerTimerUser>();
    eager->set_aware_after_destroy(true);
    stage().addChild(eager);
    frames(1);
    stage().removeChild(eager.get());
    stage().addChild(eager);
    // This frame brings the second creation: create() adds a record, then the initialisation
    // throws it out. The listener that record started has to go as well, or the timer would count
    // frames with nothing to call.
    frames(1);
    ASSERT_TRUE(eager->created());
    EXPECT_EQ(eager->frameTimer().recordCount(), 0u);
    EXPECT_FALSE(eager->frameTimer().active()) << "no records, so no listener counting frames for nothing";
    bool ran = false;
    // A new record must be able to start the listener again. The delay of 0.1 is one unit, so 2
    // frames are enough.
    eager->frameTimer().delayedCall(Function::make([&ran] { ran = true; }), 0.1);
    frames(2);
    EXPECT_TRUE(ran);
}

TEST_F(FrameTimerTest, RemovingAllAfterCreateCallbacksKeepsTheTimersInitialisation) {
    auto late = Entity::make<Entity>();
    int ran = 0;
    // The removal comes before the first creation, when the timer still depends on that moment to
    // initialise. It must clear user callbacks without cutting the timer off, and callbacks added
    // afterwards must still run.
    late->removeCB(Entity::CB_TYPE_AFTER_CREATE);
    late->addCB(Entity::CB_TYPE_AFTER_CREATE, Function::make([&ran] { ++ran; }));
    stage().addChild(late);
    frames(1);
    EXPECT_EQ(ran, 1) << "the type stays registered";
    EXPECT_TRUE(late->frameTimer().initialized());
    late->frameTimer().delayedCall(rec("a"), 0.1);
    EXPECT_EQ(framesUntilFired(), 2);
}

TEST(FrameTimerOwner, AnEntityBuiltWithoutItsConstructionStopsWithAClearLine) {
    // The threadsafe style runs the death test in a freshly started process instead of continuing
    // in a plain fork, which matters when other threads may exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Calling make_shared directly skips the construction step that Entity::make performs, and the
    // timer cannot work without it. The message has to give the entity's name and point to
    // Entity::make.
    auto inert = std::make_shared<Entity>();
    inert->setName("stray");
    EXPECT_DEATH(inert->frameTimer(), "\"stray\".*Entity::make");
}

TEST(FrameTimerWarnings, BeforeInitialisationThereIsOnlyAWarning) {
    VirtualClock clock(24);
    Runtime runtime(clock);
    auto offStage = Entity::make<Entity>();
    FrameTimer& timer = offStage->frameTimer();
    // Earlier lines are dropped first, because the captured list is compared as a whole.
    debugLog().clearCaptured();
    debugLog().setCapture(true);
    timer.delayedCall(Function::make([] {}), 1);
    timer.periodicCall(Function::make([] {}), 1);
    timer.clear();
    timer.freeze();
    // Five calls give three warnings: freeze() and unFreeze() stay silent before initialisation.
    // The two registrations are dropped, not kept for later, so the record count remains 0.
    timer.unFreeze();
    debugLog().setCapture(false);
    EXPECT_EQ(debugLog().captured(),
              (Lines{"[FrameTimer] Warning: Function \" delayedCall \" called before object initialization.",
                     "[FrameTimer] Warning: Function \" periodicCall \" called before object initialization.",
                     "[FrameTimer] Warning: Function \" clear \" called before object initialization."}));
    EXPECT_EQ(timer.recordCount(), 0u);
    debugLog().clearCaptured();
}

class SlowFrameTimerTest : public FrameTimerTest {
  protected:
    // At 8 frames a second a tenth is 0.8 frames, which floors to a unit of 0 frames. No unit ever
    // completes, so even records of one unit stay unfired and the count does not move.
    SlowFrameTimerTest() : FrameTimerTest(8) {}
};

TEST_F(SlowFrameTimerTest, BelowTenFramesASecondNothingEverFires) {
    EXPECT_EQ(timer().frameUnit(), 0u);
    timer().delayedCall(rec("a"), 0.1);
    timer().periodicCall(rec("b"), 0.1);
    frames(100);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(timer().frameUnitCount(), 0u);
}

} // namespace
} // namespace tav::fw
