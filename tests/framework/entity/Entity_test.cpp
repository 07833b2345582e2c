// The entity lifecycle on the real display tree and frame loop: construction, creation one frame after
// it is on the stage, destruction when it leaves it, re-creation, awareness, the listen-while-visible
// family, frame-delayed and after-create callbacks, and zone queries.
#include "framework/entity/Entity.h"
#include "framework/entity/EntityClasses.h"
#include "framework/entity/StageFixture.h"
#include "framework/entity/ZonedEntity.h"
#include "framework/global/Memory.h"
#include "framework/timing/FrameTimer.h"
#include "framework/util/Util.h"
#include "platform/display/Bitmap.h"
#include "platform/events/MouseEvent.h"
#include "support/TestSymbols.h"

#include <gtest/gtest.h>

namespace tav::fw {
namespace {

// Some hooks run while the entity is still being made, before a test has a pointer to it, so the
// log is reached through a global. While it is null, `note` does nothing.
std::vector<std::string>* g_log = nullptr;
void note(const std::string& line) {
    if (g_log) g_log->push_back(line);
}

/// Logs its hooks, prefixed with its instance name.
class Probe : public Entity {
    TAV_CLASS(Probe, tav::fw::Entity, "tests")

  public:
    // -1 means that the hook has not run yet. This field and the next two keep what the hooks saw,
    // because that state has changed by the time the test gets the entity.
    int setDefaultsAware = -1;
    bool memIdEmptyAtInitChildren = false;
    int childrenAtInitChildren = -1;
    using Entity::cm;
    using Entity::delayCallOneFrame;

  protected:
    // This hook and `initChildren` log no name, since they run during construction and `setName`
    // can only follow later.
    void setDefaults() override {
        setDefaultsAware = aware() ? 1 : 0;
        note("setDefaults");
    }
    void initChildren() override {
        memIdEmptyAtInitChildren = mem_id.empty();
        childrenAtInitChildren = numChildren();
        note("initChildren");
    }
    void create() override { note(name() + ".create"); }
    void childrenCreated() override { note(name() + ".childrenCreated"); }
    void siblingsCreated() override { note(name() + ".siblingsCreated"); }
    void destroy() override { note(name() + ".destroy"); }
};

class EntityTest : public test::StageFixture {
  protected:
    EntityTest() {
        g_log = &log;
        registerEntityClasses();
        // Symbols that name "Probe" as their class are made through the registry, so the class
        // must be known before a library creates one.
        ClassRegistry::global().add<Probe>();
    }
    // The log is destroyed before the base fixture and its stage. Clearing the pointer first keeps
    // a hook that fires during that teardown from writing to a dead vector.
    ~EntityTest() override { g_log = nullptr; }

    // Making the probe already logs its two construction hooks. Tests that care only about later
    // lines clear the log first.
    std::shared_ptr<Probe> probe(const std::string& name) {
        auto p = Entity::make<Probe>();
        p->setName(name);
        return p;
    }
    Function noteFn(const std::string& line) {
        return Function::make([line] { note(line); }, line);
    }

    std::vector<std::string> log;
};

using Lines = std::vector<std::string>;

TEST_F(EntityTest, ConstructionRunsInOrderAndSchedulesTheFirstCheck) {
    auto lib = ClipLibrary::make();
    test::SymbolBuilder kid("Kid", 1);
    const Symbol* kidSymbol = test::add(*lib, kid);
    test::SymbolBuilder parent("Parent", 1);
    parent.className("Probe").clip(1, kidSymbol, "kid", 1, 1);
    test::add(*lib, parent);

    auto p = std::dynamic_pointer_cast<Probe>(lib->create("Parent"));
    ASSERT_TRUE(p);
    EXPECT_EQ(log, (Lines{"setDefaults", "initChildren"}));
    // The order is fixed: the two hooks run first, and the memory id and awareness follow. Hooks
    // must therefore not count on either, although both are present once `create` returns.
    EXPECT_EQ(p->setDefaultsAware, 0) << "awareness comes after the hooks";
    EXPECT_TRUE(p->memIdEmptyAtInitChildren);
    EXPECT_EQ(p->childrenAtInitChildren, 1) << "frame 1's children exist";
    EXPECT_EQ(p->memId().size(), Memory::ID_SIZE);
    EXPECT_TRUE(Memory::hasRecord(p->memId()));
    EXPECT_TRUE(p->aware());
    EXPECT_FALSE(p->created());
    EXPECT_FALSE(p->frameTimer().initialized()) << "off the stage: the timer waits for the creation";
}

TEST_F(EntityTest, PlacedWithItsParentItIsCreatedAtTheNextEnterFrame) {
    auto lib = ClipLibrary::make();
    test::SymbolBuilder inner("Inner", 1);
    inner.className("Probe");
    const Symbol* innerSymbol = test::add(*lib, inner);
    test::SymbolBuilder outer("Outer", 1);
    outer.className("Probe").clip(1, innerSymbol, "a", 1, 1).clip(2, innerSymbol, "b", 1, 1);
    test::add(*lib, outer);

    auto root = std::dynamic_pointer_cast<Probe>(lib->create("Outer"));
    root->setName("root");
    root->addCB(Entity::CB_TYPE_AFTER_CREATE, noteFn("root.afterCreate"));
    stage().addChild(root);
    // Drops the construction lines of the three probes, so that only the creation is compared
    // below.
    log.clear();
    EXPECT_FALSE(root->created()) << "not before the next frame";

    frames(1);
    EXPECT_TRUE(root->created());
    // The children started listening first (they were made first), so they are created first.
    EXPECT_EQ(log,
              (Lines{"a.create", "a.childrenCreated", "b.create", "b.childrenCreated", "root.create",
                     "root.afterCreate", "root.childrenCreated", "a.siblingsCreated", "b.siblingsCreated"}));
    log.clear();
    frames(5);
    EXPECT_TRUE(log.empty()) << "created once";
}

TEST_F(EntityTest, AddedToTheStageLaterItIsCreatedAtTheMomentItIsAdded) {
    auto p = probe("p");
    // These frames pass off the stage, so the check at the next enter frame finds no stage and the
    // entity starts waiting for ADDED_TO_STAGE. Adding it then creates it inside `addChild`, with
    // no further frame, unlike an entity that is placed right after it was made.
    frames(10);
    EXPECT_FALSE(p->created());
    EXPECT_TRUE(p->hasEventListener(Event::ADDED_TO_STAGE)) << "it waits for the stage";
    stage().addChild(p);
    EXPECT_TRUE(p->created());
    EXPECT_EQ(log, (Lines{"setDefaults", "initChildren", "p.create", "p.childrenCreated"}));
    EXPECT_FALSE(p->hasEventListener(Event::ADDED_TO_STAGE)) << "the wait is over";
}

TEST_F(EntityTest, LeavingTheStageDestroysAndRemovesTheFamilysListenersEverywhere) {
    auto holder = std::make_shared<Clip>();
    auto p = probe("p");
    holder->addChild(p);
    stage().addChild(holder);
    frames(1);
    ASSERT_TRUE(p->created());

    int moves = 0;
    // Four things are set up that have to end with the entity: a listener on another object, one
    // on itself, a stored value and a delayed call.
    p->listenWhileVisible(&stage(), MouseEvent::MOUSE_MOVE, Listener::make([&](Event&) { ++moves; }));
    p->listenWhileVisible(p.get(), "custom", Listener::make([&](Event&) { ++moves; }));
    Memory::storeValue(p->memId(), "k", 1);
    p->frameTimer().delayedCall(noteFn("timer"), 10);
    EXPECT_TRUE(stage().hasEventListener(MouseEvent::MOUSE_MOVE));
    EXPECT_TRUE(p->frameTimer().active());
    // The id is copied now, so that the check after destruction asks for the old record.
    const std::string id = p->memId();

    log.clear();
    stage().removeChild(holder.get()); // an ancestor leaves: the entity inside is destroyed too
    EXPECT_FALSE(p->created());
    EXPECT_EQ(log, (Lines{"p.destroy"}));
    EXPECT_FALSE(stage().hasEventListener(MouseEvent::MOUSE_MOVE));
    EXPECT_FALSE(p->hasEventListener("custom"));
    EXPECT_EQ(p->listeningCount(), 0u);
    EXPECT_FALSE(p->frameTimer().active());
    EXPECT_FALSE(Memory::hasRecord(id)) << "its stored values are dropped";
    EXPECT_FALSE(p->aware()) << "default: unaware after destruction";

    // Put back: stays destroyed until it is made aware again.
    stage().addChild(p);
    frames(3);
    EXPECT_FALSE(p->created());
    // Being on the stage is not enough, because destruction left the entity unaware. Making it
    // aware schedules the creation, which still waits for the next frame.
    p->setToCreate(true);
    EXPECT_FALSE(p->created());
    frames(1);
    EXPECT_TRUE(p->created());
    EXPECT_EQ(moves, 0);
}

TEST_F(EntityTest, AwareAfterDestroyCreatesAgainOneFrameLaterOrWhenNextAdded) {
    auto p = probe("p");
    // Must be set before the entity leaves the stage, since it decides whether awareness survives
    // the destruction. The test above shows the default.
    p->set_aware_after_destroy(true);
    int before = 0, after = 0;
    p->addCB(Entity::CB_TYPE_AFTER_CREATE, Function::make([&] { ++before; }));
    stage().addChild(p);
    frames(1);
    // The entity is already created, so this callback runs inside `addCB` and is then forgotten.
    // The earlier one is kept and runs at each creation, so `before` ends at 3 while `after` stays
    // at 1.
    p->addCB(Entity::CB_TYPE_AFTER_CREATE, Function::make([&] { ++after; }));
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 1) << "added when created: runs at once";

    // Removed and put back within the same frame: created again at the next frame.
    stage().removeChild(p.get());
    stage().addChild(p);
    EXPECT_FALSE(p->created());
    frames(1);
    EXPECT_TRUE(p->created());
    EXPECT_EQ(before, 2) << "registered before the first creation: runs at every creation";
    EXPECT_EQ(after, 1) << "ran at once and was not kept";

    // Off the stage for a while: created when next added.
    stage().removeChild(p.get());
    // After these frames off the stage it is waiting for ADDED_TO_STAGE again, so the next
    // `addChild` creates it immediately.
    frames(5);
    EXPECT_FALSE(p->created());
    stage().addChild(p);
    EXPECT_TRUE(p->created());
    EXPECT_EQ(before, 3);
}

TEST_F(EntityTest, FrameDelayedCallsRunWhileAwareAndAreDroppedWithAwareness) {
    auto p = probe("p");
    stage().addChild(p);
    frames(1);
    std::vector<std::string> runs;
    auto rec = [&](const std::string& n) { return Function::make([&runs, n] { runs.push_back(n); }, n); };

    // For this type the info argument is the number of frames to wait. With 0, the callback runs
    // inside `addCB`.
    p->addCB(Entity::CB_TYPE_DELAY_FRAMES, rec("now"), 0);
    EXPECT_EQ(runs, (Lines{"now"}));
    p->addCB(Entity::CB_TYPE_DELAY_FRAMES, rec("three"), 3);
    p->addCB(Entity::CB_TYPE_DELAY_FRAMES, rec("one"), 1);
    frames(1);
    EXPECT_EQ(runs, (Lines{"now", "one"}));
    // "three" was added before the first frame was run. One frame has passed, and these two make
    // three.
    frames(2);
    EXPECT_EQ(runs, (Lines{"now", "one", "three"}));
    frames(5);
    EXPECT_EQ(runs.size(), 3u) << "each runs once";

    p->addCB(Entity::CB_TYPE_DELAY_FRAMES, rec("dropped"), 2);
    // Ending awareness drops the waiting calls and takes the enter-frame listener off. Becoming
    // aware again starts with an empty list, so "dropped" does not run late.
    p->setAware(false);
    EXPECT_FALSE(p->hasEventListener(Event::ENTER_FRAME));
    p->setAware(true);
    frames(4);
    EXPECT_EQ(runs.size(), 3u) << "dropped when awareness ended, not revived by the next";

    // Awareness can end and begin again any number of times; frame-delayed calls keep working.
    for (int i = 0; i < 3; ++i) {
        p->setAware(false);
        p->setAware(true);
    }
    p->removeCB(Entity::CB_TYPE_DELAY_FRAMES); // drops the calls, not the type
    p->addCB(Entity::CB_TYPE_DELAY_FRAMES, rec("again"), 2);
    frames(2);
    EXPECT_EQ(runs.back(), "again");

    // A call that ends awareness drops the calls due in the same frame.
    p->addCB(Entity::CB_TYPE_DELAY_FRAMES, Function::make([&] { p->setAware(false); }), 1);
    p->addCB(Entity::CB_TYPE_DELAY_FRAMES, rec("same frame"), 1);
    frames(1);
    EXPECT_EQ(runs.back(), "again");
}

TEST_F(EntityTest, CreationSmoothsBitmapsAndAppliesMouseTagsBeforeChildrenCreated) {
    // `childrenCreated` calls the function without a check, and an empty std::function throws. It
    // has to be set before the entity gets created.
    struct Tagged : Entity {
        std::function<void()> onChildrenCreated;
        void childrenCreated() override { onChildrenCreated(); }
    };
    auto e = Entity::make<Tagged>();
    auto panel = std::make_shared<Clip>();
    // The tag is the middle part "mcf". It switches off the pointer for what is inside the clip,
    // not for the clip itself.
    panel->setName("panel_mcf_3");
    auto picture = std::make_shared<Bitmap>();
    panel->addChild(picture);
    e->addChild(panel);
    // Both flags start with the value that fails the test, so a callback that did not run at all
    // would be noticed as well.
    bool seenInAfterCreate = true, seenInChildrenCreated = false;
    e->addCB(Entity::CB_TYPE_AFTER_CREATE,
             Function::make([&] { seenInAfterCreate = !panel->mouseChildren(); }));
    // The bitmap lies one level down, inside the panel, so smoothing has to reach deeper than the
    // entity's direct children.
    e->onChildrenCreated = [&] { seenInChildrenCreated = !panel->mouseChildren() && picture->smoothing(); };
    stage().addChild(e);
    frames(1);
    EXPECT_FALSE(seenInAfterCreate) << "after the after-create callbacks";
    EXPECT_TRUE(seenInChildrenCreated) << "before childrenCreated";
    EXPECT_TRUE(panel->mouseEnabled()) << "the tagged clip itself still takes the pointer";
}

TEST_F(EntityTest, OwnCallbackTypesAreStoredWithoutTheirLock) {
    auto p = probe("p");
    // The type is added straight to the callback manager, which Probe makes public. Without this
    // step `addCB` would ignore the callback, as it does for the unregistered type below, and
    // `calls` would not reach 1.
    p->cm.addTypes("CB_TYPE_OWN");
    int calls = 0;
    p->addCB("CB_TYPE_OWN", Function::make([&] { ++calls; }), nullptr, true);
    p->addCB("CB_TYPE_UNREGISTERED", Function::make([&] { ++calls; }));
    p->cm.call("CB_TYPE_OWN");
    p->cm.call("CB_TYPE_UNREGISTERED");
    EXPECT_EQ(calls, 1);
    p->removeCB("CB_TYPE_OWN");
    EXPECT_FALSE(p->cm.isRegistered("CB_TYPE_OWN")) << "no lock kept, so the type could be dropped";

    // An after-create callback keeps its lock.
    p->addCB(Entity::CB_TYPE_AFTER_CREATE, Function::make([&] { ++calls; }), nullptr, true);
    // The lock holds against this removal, so the callback is still there when the entity is
    // created and raises `calls` from 1 to 2.
    p->removeCB(Entity::CB_TYPE_AFTER_CREATE);
    stage().addChild(p);
    frames(1);
    EXPECT_EQ(calls, 2);
}

TEST_F(EntityTest, AwarenessAfterCreationAndRecursiveAwareness) {
    auto parent = probe("parent");
    auto direct = probe("direct");
    auto wrapper = std::make_shared<Clip>();
    auto nested = probe("nested");
    auto grandchild = probe("grandchild");
    parent->addChild(direct);
    direct->addChild(grandchild);
    parent->addChild(wrapper);
    wrapper->addChild(nested);

    // Only the parent has the flag. Its change reaches `direct` and from there `grandchild`,
    // because both are entities in an unbroken chain. The plain clip breaks the chain, so `nested`
    // keeps its own awareness.
    parent->set_recursive_awareness(true);
    parent->setAware(false);
    EXPECT_FALSE(direct->aware());
    EXPECT_FALSE(grandchild->aware()) << "level by level, whatever the children's own flag";
    EXPECT_TRUE(nested->aware()) << "an entity inside a plain clip is left out";

    parent->setAware(true);
    EXPECT_TRUE(grandchild->aware());

    auto quiet = probe("quiet");
    // Creation itself still goes through. Only the awareness that would normally follow is
    // withheld, and with it the work in each frame.
    quiet->set_aware_after_children_created(false);
    stage().addChild(quiet);
    frames(1);
    EXPECT_TRUE(quiet->created());
    EXPECT_FALSE(quiet->aware());
    EXPECT_FALSE(quiet->hasEventListener(Event::ENTER_FRAME)) << "no handler every frame after creation";
}

TEST_F(EntityTest, ListenWhileVisibleFamily) {
    auto p = probe("p");
    stage().addChild(p);
    frames(1);
    auto other = std::make_shared<Clip>();
    stage().addChild(other);

    std::vector<int> indexes;
    // The callback gets the number of the run, counted from 0. Of the five events below, only the
    // first three reach it, and then the listener takes itself off. A count of 0 registers
    // nothing.
    p->listenNTimesWhileVisible(3, other.get(), "ping", [&](Event&, int i) { indexes.push_back(i); });
    p->listenNTimesWhileVisible(0, other.get(), "never", [&](Event&, int) {});
    int once = 0;
    Listener onceListener = Listener::make([&](Event&) { ++once; });
    p->listenOnceWhileVisible(other.get(), "ping", onceListener);
    for (int i = 0; i < 5; ++i) {
        Event ping("ping");
        other->dispatchEvent(ping);
    }
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(other->hasEventListener("ping"));
    EXPECT_FALSE(other->hasEventListener("never"));
    EXPECT_EQ(p->listeningCount(), 0u) << "one-shot listeners leave nothing recorded";

    // Ex registers only when the dispatcher has no listener at all for the type.
    int ex = 0;
    other->addEventListener("busy", Listener::make([](Event&) {}));
    // "busy" already has a listener that this entity did not add, and that is enough to refuse
    // this one. Only "free" is registered, so the two events raise `ex` to 1.
    p->listenWhileVisibleEx(other.get(), "busy", Listener::make([&](Event&) { ++ex; }));
    p->listenWhileVisibleEx(other.get(), "free", Listener::make([&](Event&) { ++ex; }));
    Event busy("busy"), freeEvent("free");
    other->dispatchEvent(busy);
    other->dispatchEvent(freeEvent);
    EXPECT_EQ(ex, 1);

    // Removing by dispatcher and type, then by dispatcher.
    Listener a = Listener::make([](Event&) {}), b = Listener::make([](Event&) {});
    p->listenWhileVisible(other.get(), "a", a);
    p->listenWhileVisible(other.get(), "a", a, ListenPhase::Capture);
    p->listenWhileVisible(other.get(), "b", b);
    p->listenWhileVisible(&stage(), "a", a);
    p->listenWhileVisible(nullptr, "a", a);
    // The five are "free" from above, "a" in two phases and "b" on the clip, and "a" on the stage.
    // The call with a null dispatcher records nothing.
    EXPECT_EQ(p->listeningCount(), 5u);
    // Removing by type takes both phases of "a", while "b" on the same clip stays.
    p->removeListenersFrom(other.get(), std::string("a"));
    EXPECT_FALSE(other->hasEventListener("a"));
    EXPECT_TRUE(other->hasEventListener("b"));
    p->removeListenersFrom(other.get());
    EXPECT_FALSE(other->hasEventListener("free"));
    EXPECT_FALSE(other->hasEventListener("b"));
    EXPECT_TRUE(other->hasEventListener("busy")) << "not recorded by the entity: left alone";
    EXPECT_TRUE(stage().hasEventListener("a"));
    p->stopListening(&stage(), "a", a);
    EXPECT_FALSE(stage().hasEventListener("a"));
    EXPECT_EQ(p->listeningCount(), 0u);
}

TEST_F(EntityTest, AnEntityThatGoesAwayTakesItsListenersOffOtherObjects) {
    int calls = 0;
    {
        // The probe is owned only by this block and was never created, so the destroy step can't
        // do the cleanup. Its end of life has to take the listeners off. A listener on itself must
        // not keep it alive, or the one on the stage would remain too.
        auto p = probe("p");
        p->listenWhileVisible(&stage(), "ping", Listener::make([&](Event&) { ++calls; }));
        p->listenWhileVisible(p.get(), "self", Listener::make([&](Event&) { ++calls; }));
    }
    EXPECT_FALSE(stage().hasEventListener("ping"));
    Event ping("ping");
    stage().dispatchEvent(ping);
    EXPECT_EQ(calls, 0);
}

TEST_F(EntityTest, RemoveStopsUnawaresAndTakesOut) {
    auto p = probe("p");
    stage().addChild(p);
    frames(1);
    p->play();
    // Taking the entity off the stage also destroys it in the lifecycle sense, so `created` turns
    // false although the object still exists here.
    p->remove();
    EXPECT_FALSE(p->isPlaying());
    EXPECT_FALSE(p->created());
    EXPECT_EQ(p->parent(), nullptr);

    auto q = probe("q");
    q->set_aware_after_destroy(true);
    stage().addChild(q);
    frames(1);
    // With these arguments the entity keeps its awareness, so putting it back is enough for a new
    // creation. After a plain `remove()` it would stay uncreated.
    q->remove(false, true);
    EXPECT_TRUE(q->aware());
    stage().addChild(q);
    frames(1);
    EXPECT_TRUE(q->created()) << "kept aware: created again one frame after destruction";
}

TEST_F(EntityTest, RotationAndReversePlay) {
    auto p = probe("p");
    struct Case {
        double angle, reported;
    };
    // Full turns are taken off the reported angle: 450 - 360 = 90 and 725 - 720 = 5. Negative
    // angles such as -90 stay negative.
    for (Case c : {Case{-90, -90}, Case{450, 90}, Case{360, 0}, Case{725, 5}}) {
        p->setRot(c.angle);
        EXPECT_NEAR(p->rotation(), c.reported, 1e-9) << c.angle;
    }

    auto lib = ClipLibrary::make();
    test::SymbolBuilder ten("Ten", 10);
    ten.className("Probe");
    test::add(*lib, ten);
    auto clip = std::dynamic_pointer_cast<Probe>(lib->create("Ten"));
    stage().addChild(clip);
    // Holds the clip on frame 1 while it is being created, so that reverse play starts from a
    // known frame.
    clip->gotoAndStop(1);
    frames(1);
    clip->playReverse();
    frames(1);
    // Going back from frame 1 wraps round to the last frame, 10.
    EXPECT_EQ(clip->currentFrame(), 10);
    frames(1);
    EXPECT_EQ(clip->currentFrame(), 9);
    clip->stop();
    frames(2);
    EXPECT_EQ(clip->currentFrame(), 9) << "stop ends reverse play";
    clip->playReverse();
    frames(1);
    clip->play();
    frames(1);
    // The number is the same as before but is reached by a detour: reverse play went from 9 to 8,
    // and forward play went back to 9.
    EXPECT_EQ(clip->currentFrame(), 9) << "play ends reverse play and plays forwards";
}

TEST_F(EntityTest, ZonedEntitiesAnswerQueriesNearestFirst) {
    class Zone : public ZonedEntity {
      public:
        explicit Zone(std::string z) { game_zone = std::move(z); }
    };
    // The nesting is outer, plain, inner, component. The event starts at the component and climbs,
    // so it meets inner before outer. The plain probe belongs to no zone and lets it pass without
    // an answer.
    auto outer = Entity::make<Zone>("outer");
    auto inner = Entity::make<Zone>("inner");
    auto plain = probe("plain");
    auto component = std::make_shared<Clip>();
    outer->addChild(plain);
    plain->addChild(inner);
    inner->addChild(component);

    std::vector<std::string> answers;
    auto query = std::make_shared<ChildEventParam>(ChildEventParam::TYPE_QUERY);
    // Each zoned entity on the way calls this once and passes its answer as an object in the first
    // argument. The asker thus collects several answers from one event.
    query->call_back = Function::make([&](Args a) {
        auto answer = a[0].objectAs<ChildEventParam>();
        answers.push_back(answer->type + ":" + answer->zone);
    });
    ChildEvent event(ChildEvent::CHILD, query);
    component->dispatchEvent(event);
    EXPECT_EQ(answers, (Lines{"TYPE_ANSWER:inner", "TYPE_ANSWER:outer"}));

    answers.clear();
    ChildEvent other(ChildEvent::CHILD, std::make_shared<ChildEventParam>(ChildEventParam::TYPE_ANSWER));
    component->dispatchEvent(other);
    EXPECT_TRUE(answers.empty()) << "only queries are answered";
}

} // namespace
} // namespace tav::fw

namespace tav::fw {
namespace {

class EntityByName : public test::StageFixture {};

TEST_F(EntityByName, AnEntityMadeByClassNameIsConstructedLikeAPlacedOne) {
    // Comes first, as the lookup by class name below needs the entity classes to be registered.
    registerEntityClasses();
    Value made = Util::creatObjectByClassName("framework.entity::Entity");
    auto entity = made.displayAs<Entity>();
    ASSERT_TRUE(entity);
    EXPECT_FALSE(entity->memId().empty());
    // Gives a new object of the same class, which runs through its own construction and so gets a
    // memory id of its own. Sharing the id would mix the stored values of the two.
    Value copy = Util::sameInstance(made);
    ASSERT_TRUE(copy.displayAs<Entity>());
    EXPECT_NE(copy.displayAs<Entity>()->memId(), entity->memId());
}

} // namespace
} // namespace tav::fw
