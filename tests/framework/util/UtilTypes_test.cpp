// Util: classes and instances, event helpers, and copying clip state between two copies of a clip.
#include "framework/core/BuiltinClasses.h"
#include "framework/util/Util.h"

#include "platform/Runtime.h"
#include "platform/display/Clip.h"
#include "platform/io/DebugLog.h"
#include "support/TestSymbols.h"

#include <gtest/gtest.h>

namespace tav::fw {
namespace {

// Checks how Util finds and creates classes, handles event listeners and copies state between
// clips. Marker is a display class that can be made by name, and it also serves as the mismatched
// clip in the clone tests. The event tests dispatch by hand or drive a Runtime frame by frame with
// a virtual clock. The clone tests build two equal clip trees from one library, change the source
// and look at what reaches the destination.
class Marker : public Clip {
    TAV_CLASS(Marker, Clip, "tests")
};

// An Object outside the display branch: it does not extend Clip, and sameInstance answers null for
// it with a logged message.
class Record : public Object {
    TAV_OBJECT_CLASS(Record, tav::fw::Object, "tests")
};

// Captures the debug log for the length of a scope. Clearing at both ends keeps lines from leaking
// between tests, and the destructor does so even when a failed ASSERT leaves the test early.
struct LogCapture {
    LogCapture() {
        debugLog().clearCaptured();
        debugLog().setCapture(true);
    }
    ~LogCapture() {
        debugLog().setCapture(false);
        debugLog().clearCaptured();
    }
    std::vector<std::string> lines() const { return debugLog().captured(); }
};

TEST(UtilClassesTest, ClassesAndNewInstances) {
    // Registered ahead of the lookup by the name "tests::Marker" further down.
    ClassRegistry::global().add<Marker>();
    auto marker = std::make_shared<Marker>();
    EXPECT_EQ(Util::getClass(Value(marker)), &Marker::staticClass());
    EXPECT_EQ(Util::getClass(Value(3)), &classes::number());
    // A null value has no class, so the answer is a null pointer.
    EXPECT_EQ(Util::getClass(Value(nullptr)), nullptr);

    const Value again = Util::sameInstance(Value(marker));
    // Has to hold before display() is dereferenced below, hence ASSERT and not EXPECT.
    ASSERT_TRUE(again.isDisplay());
    EXPECT_NE(again.display(), marker);
    EXPECT_EQ(&again.display()->classInfo(), &Marker::staticClass());
    // A new instance has the type's default and not the old content: 5 gives 0, "abc" gives an
    // empty string, and the filled list and map give empty ones.
    EXPECT_EQ(Util::sameInstance(Value(5)).number(), 0);
    EXPECT_EQ(Util::sameInstance(Value("abc")).string(), "");
    const Value list = Value::list({1});
    const Value newList = Util::sameInstance(list);
    ASSERT_TRUE(newList.isList());
    EXPECT_TRUE(newList.listRef()->empty());
    EXPECT_TRUE(Util::sameInstance(Value::map({{"a", 1}})).mapRef()->empty());
    EXPECT_TRUE(Util::sameInstance(Value(true)).isBool());

    const Value byName = Util::creatObjectByClassName("tests::Marker");
    EXPECT_TRUE(byName.isDisplay() && &byName.display()->classInfo() == &Marker::staticClass());
    EXPECT_TRUE(Util::creatObjectByClassName("Clip").displayAs<Clip>() != nullptr)
        << "short names resolve too";
    EXPECT_TRUE(Util::creatObjectByClassName("Array").isList());

    // Capture starts after the successful calls, so the log should hold just the four failures
    // that follow.
    LogCapture log;
    EXPECT_TRUE(Util::creatObjectByClassName("nowhere::Nothing").isNull());
    EXPECT_TRUE(Util::sameInstance(Value(std::make_shared<Record>())).isNull());
    EXPECT_TRUE(Util::sameInstance(Value()).isNull());
    EXPECT_TRUE(Util::creatObjectByClassName("platform.display::DisplayObject").isNull());
    // Comparing the whole vector also fixes the order and allows one line per failure, each headed
    // by the function that was called.
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{
                  "Util.creatObjectByClassName: no class named \"nowhere::Nothing\"",
                  "Util.sameInstance: the class \"tests::Record\" cannot be made without arguments",
                  "Util.sameInstance: undefined has no class",
                  "Util.creatObjectByClassName: the class \"platform.display::DisplayObject\" cannot be "
                  "made without arguments",
              }));
}

TEST(UtilClassesTest, ClassExtendsClass) {
    struct Case {
        const ClassInfo* a;
        const ClassInfo* b;
        bool expected;
    };
    // A null first class still extends the object class but not Clip, while a null second class
    // gives false. A class counts as extending itself.
    const Case cases[] = {
        {&Marker::staticClass(), &Clip::staticClass(), true},
        {&Marker::staticClass(), &DisplayObject::staticClass(), true},
        {&Clip::staticClass(), &Marker::staticClass(), false},
        {&Clip::staticClass(), &Clip::staticClass(), true},
        {&Clip::staticClass(), &classes::object(), true},
        {nullptr, &classes::object(), true},
        {nullptr, &Clip::staticClass(), false},
        {&Clip::staticClass(), nullptr, false},
        {&classes::integer(), &classes::number(), true},
        {&Record::staticClass(), &Clip::staticClass(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Util::testClassExtendsClass(c.a, c.b), c.expected)
            << (c.a ? c.a->name : "null") << " / " << (c.b ? c.b->name : "null");
}

TEST(UtilEventsTest, KillEventAndWeakListeners) {
    auto parent = std::make_shared<Container>(), child = std::make_shared<Container>();
    parent->addChild(child);
    std::vector<std::string> calls;
    // Priority 5 runs this before the weak listener. killEvent then silences both the remaining
    // listener on the child and the one on the parent.
    child->addEventListener("ping", Listener::make([&](Event& e) {
                                calls.push_back("first");
                                Util::killEvent(e);
                            }),
                            false, 5);
    Util::addWeakEventListener(*child, "ping", Listener::make([&](Event&) { calls.push_back("weak"); }));
    parent->addEventListener("ping", Listener::make([&](Event&) { calls.push_back("parent"); }));
    // The event must bubble, or the parent would stay silent without killEvent and the check would
    // prove nothing.
    Event ping("ping", true);
    child->dispatchEvent(ping);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});

    calls.clear();
    auto other = std::make_shared<Container>();
    // The listener is passed as a temporary and is still called at the dispatch below, so it is
    // kept alive after this call despite the word weak.
    Util::addWeakEventListener(*other, "pong", Listener::make([&](Event&) { calls.push_back("weak"); }));
    // Added after the weak listener but called before it, which together with the -1 listener
    // places the weak one between the two priorities.
    other->addEventListener("pong", Listener::make([&](Event&) { calls.push_back("p1"); }), false, 1);
    other->addEventListener("pong", Listener::make([&](Event&) { calls.push_back("p-1"); }), false, -1);
    Event pong("pong");
    other->dispatchEvent(pong);
    EXPECT_EQ(calls, (std::vector<std::string>{"p1", "weak", "p-1"})) << "priority 0, no capture";
}

TEST(UtilEventsTest, InvisibleEnterFrameIsStoppedOffTheStageOnly) {
    VirtualClock clock(30);
    Runtime runtime(clock);
    auto clip = std::make_shared<Container>();
    int normal = 0, urgent = 0;
    // The priorities 100 and 10000000 lie on either side of the stopper's, so one counter is
    // blocked and the other is not.
    clip->addEventListener(Event::ENTER_FRAME, Listener::make([&](Event&) { ++normal; }), false, 100);
    clip->addEventListener(Event::ENTER_FRAME, Listener::make([&](Event&) { ++urgent; }), false, 10000000);
    auto frame = [&] {
        clock.advanceFrame();
        runtime.tick();
    };
    Util::stopInvisibleEnterFrame(*clip);
    Util::stopInvisibleEnterFrame(*clip); // one stopper, however often
    // The two counters plus a single stopper, although it was asked for twice.
    EXPECT_EQ(clip->listenerCount(Event::ENTER_FRAME), 3u);
    frame();
    EXPECT_EQ(normal, 0);
    EXPECT_EQ(urgent, 1) << "listeners above the stopper's priority still hear it";
    // On the stage the stopper lets the event through, so the normal counter moves without any
    // call to resume.
    runtime.stage().addChild(clip);
    frame();
    EXPECT_EQ(normal, 1);
    runtime.stage().removeChild(clip.get());
    frame();
    EXPECT_EQ(normal, 1);
    // Takes the stopper away, which brings the count from 3 to 2 and lets the clip hear frames
    // while still off the stage.
    Util::resumeInvisibleEnterFrame(*clip);
    EXPECT_EQ(clip->listenerCount(Event::ENTER_FRAME), 2u);
    frame();
    EXPECT_EQ(normal, 2);
}

// Source and destination are separate instances of the same "Parent" symbol. Each holds the clips
// "k1" and "k2" with a square "art" between them, and both clips contain a "grand", giving two
// levels to recurse into.
class UtilCloneTest : public ::testing::Test {
  protected:
    // Symbols are built from the innermost outwards, because each level needs the pointer that
    // test::add returned for the one below.
    void SetUp() override {
        library = ClipLibrary::make();
        test::SymbolBuilder grand("Grand", 4);
        const Symbol* grandSymbol = test::add(*library, grand);
        test::SymbolBuilder kid("Kid", 5);
        // "grand" spans all five frames of Kid, so it is still there to be reached once "k1" has
        // moved to frame 3.
        kid.clip(1, grandSymbol, "grand", 1, 5);
        const Symbol* kidSymbol = test::add(*library, kid);
        test::SymbolBuilder parent("Parent", 1);
        parent.clip(1, kidSymbol, "k1", 1, 1, {}, 0)
            .square(2, "art", 1, 1, {}, 1)
            .clip(3, kidSymbol, "k2", 1, 1, {}, 2);
        test::add(*library, parent);
        source = library->create("Parent");
        destination = library->create("Parent");
    }
    // Dereferences the lookup unchecked, so the name must belong to a child that is a Clip. Calls
    // are nested to reach "grand".
    static Clip& kid(Clip& parent, const char* name) { return *parent.getChildAs<Clip>(name); }
    std::shared_ptr<ClipLibrary> library;
    std::shared_ptr<Clip> source, destination;
};

TEST_F(UtilCloneTest, CloneCopiesFramesAndStopsRecursively) {
    kid(*source, "k1").gotoAndStop(3);
    kid(kid(*source, "k1"), "grand").gotoAndStop(2);
    kid(*source, "k2").gotoAndPlay(4);
    // Set playing so that the check below shows clone stopping it, even though the matching source
    // clip plays on.
    kid(*destination, "k2").play();
    EXPECT_TRUE(Util::clone(*source, *destination));
    EXPECT_EQ(kid(*destination, "k1").currentFrame(), 3);
    EXPECT_EQ(kid(kid(*destination, "k1"), "grand").currentFrame(), 2);
    EXPECT_EQ(kid(*destination, "k2").currentFrame(), 4);
    EXPECT_FALSE(kid(*destination, "k2").isPlaying());
    EXPECT_TRUE(kid(*source, "k2").isPlaying()) << "the source is not touched";

    // A bare Marker does not match the "Parent" clips, and both functions answer false, whether it
    // is the destination or the source.
    Marker other;
    EXPECT_FALSE(Util::clone(*source, other));
    EXPECT_FALSE(Util::copyVisibilities(other, *destination));
}

TEST_F(UtilCloneTest, CopyVisibilitiesRecursively) {
    kid(*source, "k2").setVisible(false);
    kid(kid(*source, "k1"), "grand").setVisible(false);
    source->getChildByName("art")->setVisible(false); // not a clip: not copied
    EXPECT_TRUE(Util::copyVisibilities(*source, *destination));
    EXPECT_FALSE(kid(*destination, "k2").visible());
    // "k1" stays visible while the "grand" inside it is hidden: each clip gets its own flag,
    // independent of its parent's.
    EXPECT_TRUE(kid(*destination, "k1").visible());
    EXPECT_FALSE(kid(kid(*destination, "k1"), "grand").visible());
    EXPECT_TRUE(destination->getChildByName("art")->visible());
}

TEST(UtilCopyInfoTest, CopiesPositionScaleAndRotation) {
    Container from, to;
    // Position and scale get different values for x and y, so a swapped pair would show.
    from.setPosition(3, 4);
    from.setScaleX(2);
    from.setScaleY(0.5);
    from.setRotation(30);
    from.setAlpha(0.2);
    Util::copyInfo(to, from);
    EXPECT_EQ(to.x(), 3);
    EXPECT_EQ(to.y(), 4);
    EXPECT_DOUBLE_EQ(to.scaleX(), 2);
    EXPECT_DOUBLE_EQ(to.scaleY(), 0.5);
    // The angle is compared within a tolerance, which allows for rounding on its way through the
    // transform.
    EXPECT_NEAR(to.rotation(), 30, 1e-9);
    EXPECT_EQ(to.alpha(), 1) << "only the transform is copied";
}

} // namespace
} // namespace tav::fw
