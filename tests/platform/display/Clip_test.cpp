// Timeline rules: frame entry, persistence of placed children, script order, play and wrap.
#include "platform/Runtime.h"
#include "platform/display/Clip.h"
#include "platform/io/DebugLog.h"
#include "platform/time/Clock.h"
#include "support/LogCapture.h"
#include "support/TestSymbols.h"

#include <gtest/gtest.h>

#include <functional>

namespace tav {
namespace {

// Drives clips built from small symbols, by direct frame calls or by runtime ticks, and checks the
// frame reached, which child objects survive and which scripts ran in what order. Scripted clips
// append to one shared log and then call one shared hook, so a test can run code inside a chosen
// frame by testing the symbol name and frame number in the hook. The fixture resets both and
// registers the clip class before each test. Creating a clip already runs its frame 1 scripts, so
// tests that look only at later steps clear the log after create().
std::vector<std::string> g_log;
std::function<void(Clip&, int)> g_onFrame;

/// Logs "<symbol>:<frame>" on every frame entry and calls g_onFrame, if set.
class ScriptedClip : public Clip {
    TAV_CLASS(ScriptedClip, Clip, "tests")

  protected:
    void construct() override {
        for (int f = 1; f <= totalFrames(); ++f) {
            addFrameScript(f, [this, f] {
                // Logs before calling the hook, so when the hook moves the clip, this frame's
                // entry comes before those of the frames it enters.
                g_log.push_back(symbol()->name + ":" + std::to_string(f));
                if (g_onFrame) g_onFrame(*this, f);
            });
        }
    }
};

class ClipTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ClassRegistry::global().add<ScriptedClip>();
        g_log.clear();
        g_onFrame = nullptr;
        lib = ClipLibrary::make();
        test::SymbolBuilder kid("Kid", 4);
        kid.className("ScriptedClip");
        kidSymbol = test::add(*lib, kid);
    }
    // Hooks capture locals of the test body by reference, so none may outlive the test.
    void TearDown() override { g_onFrame = nullptr; }

    // Gives the symbol the scripted class, so the root logs its own frames too.
    const Symbol* addRoot(test::SymbolBuilder& b) {
        b.className("ScriptedClip");
        return test::add(*lib, b);
    }

    std::shared_ptr<ClipLibrary> lib;
    const Symbol* kidSymbol = nullptr;
};

// The log is cleared once frame 2 has been entered, so a script run by either repeated call would
// show up.
TEST_F(ClipTest, GoingToTheCurrentFrameChangesNothingAndRunsNothing) {
    test::SymbolBuilder b("Root", 3);
    b.clip(1, kidSymbol, "kid", 2, 3);
    addRoot(b);
    auto root = lib->create("Root");
    root->gotoAndStop(2);
    auto* kid = root->getChildByName("kid");
    g_log.clear();
    root->gotoAndStop(2);
    root->gotoAndPlay(2);
    EXPECT_TRUE(g_log.empty());
    EXPECT_EQ(root->getChildByName("kid"), kid);
    EXPECT_TRUE(root->isPlaying()) << "gotoAndPlay on the current frame still starts playing";
}

// The listener fires while the move to frame 2 is taking "a" away, so the move to frame 3 runs
// inside it. When control returns, the outer move must see that it was overtaken and neither place
// "b" nor run frame 2's script.
TEST_F(ClipTest, AGoToFromARemovalListenerWinsOverTheGoToUnderWay) {
    test::SymbolBuilder b("Root", 3);
    b.square(1, "a", 1, 1);
    b.square(2, "b", 2, 2);
    b.square(3, "c", 3, 3);
    addRoot(b);
    auto root = lib->create("Root");
    ASSERT_NE(root->getChildByName("a"), nullptr);
    root->getChildByName("a")->addEventListener(Event::REMOVED,
                                                Listener::make([&](Event&) { root->gotoAndStop(3); }));
    g_log.clear();
    root->gotoAndStop(2);
    EXPECT_EQ(root->currentFrame(), 3);
    ASSERT_EQ(root->numChildren(), 1) << "frame 2's child must not follow the clip to frame 3";
    EXPECT_EQ(root->getChildAt(0)->name(), "c");
    EXPECT_EQ(g_log, (std::vector<std::string>{"Root:3"}));
    EXPECT_EQ(root->validatePlacements(), std::nullopt);
}

// Identity follows the placement, not the symbol or name. Frames 1 and 2 share one object and
// frames 3 and 4 another, and going back to frame 1 starts the first placement afresh with a third
// object.
TEST_F(ClipTest, SamePlacementKeepsTheObjectAndANewPlacementMakesANewOne) {
    test::SymbolBuilder b("Root", 4);
    b.clip(1, kidSymbol, "kid", 1, 2);
    b.clip(2, kidSymbol, "kid", 3, 4); // same symbol and name, but another placement
    addRoot(b);
    auto root = lib->create("Root");
    // Hold the objects, so a new one cannot reuse a freed one's address.
    auto kidNow = [&] { return root->getChildByName("kid")->shared_from_this(); };
    auto first = kidNow();
    root->gotoAndStop(2);
    EXPECT_EQ(kidNow(), first);
    root->gotoAndStop(3);
    auto second = kidNow();
    EXPECT_NE(second, first);
    EXPECT_EQ(root->numChildren(), 1);
    root->gotoAndStop(4);
    EXPECT_EQ(kidNow(), second);
    root->gotoAndStop(1);
    EXPECT_NE(kidNow(), second);
    EXPECT_NE(kidNow(), first);
}

TEST_F(ClipTest, PersistingChildKeepsItsOwnTimelineAndCodeChanges) {
    test::SymbolBuilder b("Root", 3);
    b.clip(1, kidSymbol, "kid", 1, 3, ElementTransform{5, 6});
    addRoot(b);
    auto root = lib->create("Root");
    auto* kid = root->getChildAs<Clip>("kid");
    kid->gotoAndStop(3);
    // Code now owns the position. Rewriting the art's transform on every frame change would undo
    // this.
    kid->setY(-40);
    g_log.clear();
    root->gotoAndStop(3);
    root->gotoAndStop(1); // far jump inside the same placement
    EXPECT_EQ(root->getChildAs<Clip>("kid"), kid);
    EXPECT_EQ(kid->currentFrame(), 3);
    EXPECT_EQ(kid->y(), -40) << "the art places it the same on both frames, so code's position stands";
    EXPECT_EQ((std::vector<std::string>{"Root:3", "Root:1"}), g_log);
}

TEST_F(ClipTest, ArtTransformIsWrittenWhereFramesPlaceTheChildDifferently) {
    test::SymbolBuilder b("Root", 2);
    // Writes the frames by hand before the clip is created. Both elements carry placement id 1,
    // which makes them one child that the art moves from x 10 to 30.
    auto* s = const_cast<Symbol*>(addRoot(b));
    FrameElement e;
    e.placementId = 1;
    e.kind = ElementKind::Shape;
    e.shape = test::squareArt();
    e.name = "sq";
    e.transform.x = 10;
    s->frames[0].push_back(e);
    e.transform.x = 30;
    s->frames[1].push_back(e);
    auto root = lib->create("Root");
    auto* sq = root->getChildByName("sq");
    EXPECT_EQ(sq->x(), 10);
    root->gotoAndStop(2);
    EXPECT_EQ(root->getChildByName("sq"), sq);
    EXPECT_EQ(sq->x(), 30);
}

TEST_F(ClipTest, ChildrenAreBuiltAndRunTheirScriptsBeforeTheFrameScript) {
    test::SymbolBuilder b("Root", 2);
    b.clip(1, kidSymbol, "kid", 2, 2);
    addRoot(b);
    auto root = lib->create("Root");
    bool kidThere = false;
    // Looks for the kid from inside Root's frame 2 script, because a check after gotoAndStop()
    // could not tell whether the kid was there in time.
    g_onFrame = [&](Clip& c, int f) {
        if (c.symbol()->name == "Root" && f == 2) kidThere = c.getChildByName("kid") != nullptr;
    };
    g_log.clear();
    root->gotoAndStop(2);
    EXPECT_TRUE(kidThere);
    EXPECT_EQ((std::vector<std::string>{"Kid:1", "Root:2"}), g_log);
}

// Nothing clears the log after create() here, since the scripts run by create() are what is
// tested. Each clip finishes its children before running its own frame 1, so a parent's script can
// rely on them.
TEST_F(ClipTest, CreatingAClipRunsFrameOneOfEveryClipInnermostFirst) {
    test::SymbolBuilder mid("Mid", 2);
    mid.className("ScriptedClip").clip(1, kidSymbol, "kid", 1, 1);
    const Symbol* midSymbol = test::add(*lib, mid);
    test::SymbolBuilder b("Root", 2);
    b.clip(1, midSymbol, "mid", 1, 2);
    addRoot(b);
    auto root = lib->create("Root");
    EXPECT_EQ((std::vector<std::string>{"Kid:1", "Mid:1", "Root:1"}), g_log);
}

TEST_F(ClipTest, GotoFromTheClipsOwnScriptTakesEffectAtOnce) {
    test::SymbolBuilder b("Root", 3);
    b.clip(1, kidSymbol, "kid", 3, 3);
    addRoot(b);
    auto root = lib->create("Root");
    // The frame check also ends the recursion: the inner move runs Root's frame 3 script, which
    // calls this hook again and returns at once.
    g_onFrame = [&](Clip& c, int f) {
        if (c.symbol()->name != "Root" || f != 2) return;
        c.gotoAndStop(3);
        g_log.push_back("after goto: frame " + std::to_string(c.currentFrame()) +
                        (c.getChildByName("kid") ? " with kid" : ""));
    };
    g_log.clear();
    root->gotoAndStop(2);
    // The nested move completes before gotoAndStop() returns: the kid is built and both scripts
    // have run by the time the rest of frame 2's script goes on.
    EXPECT_EQ((std::vector<std::string>{"Root:2", "Kid:1", "Root:3", "after goto: frame 3 with kid"}), g_log);
    EXPECT_EQ(root->currentFrame(), 3);
}

// The kid's frame 1 script runs while Root is still entering frame 2, before Root's own script.
// The kid's placement covers frames 2 and 3, so it survives the move and logs only once.
TEST_F(ClipTest, AChildScriptMovingItsParentOnReplacesTheParentsEntry) {
    test::SymbolBuilder b("Root", 3);
    b.clip(1, kidSymbol, "kid", 2, 3);
    addRoot(b);
    auto root = lib->create("Root");
    g_onFrame = [&](Clip& c, int f) {
        if (c.symbol()->name == "Kid" && f == 1) static_cast<Clip*>(c.parent())->gotoAndStop(3);
    };
    g_log.clear();
    root->gotoAndStop(2);
    EXPECT_EQ((std::vector<std::string>{"Kid:1", "Root:3"}), g_log)
        << "frame 2's script is skipped: the clip left it";
}

TEST_F(ClipTest, ChildRemovedByCodeIsNotRebuiltUntilItsPlacementEnds) {
    test::SymbolBuilder b("Root", 3);
    b.clip(1, kidSymbol, "kid", 1, 2);
    addRoot(b);
    auto root = lib->create("Root");
    root->removeChild(root->getChildByName("kid"));
    // Frame 2 belongs to the placement the kid was removed from, so it stays away. Frame 3 ends
    // that placement, and returning to frame 1 begins a new one.
    root->gotoAndStop(2);
    EXPECT_EQ(root->getChildByName("kid"), nullptr);
    root->gotoAndStop(3);
    root->gotoAndStop(1);
    EXPECT_NE(root->getChildByName("kid"), nullptr);
}

// On frame 2 the art inserts depth 1 between depths 0 and 2. The child added by code must not be
// counted among the placed ones, or "middle" could land in the wrong slot.
TEST_F(ClipTest, ChildrenAddedByCodeStayOnTopAcrossFrames) {
    test::SymbolBuilder b("Root", 2);
    b.square(1, "back", 1, 2, {}, 0);
    b.square(2, "front", 1, 2, {}, 2);
    b.square(3, "middle", 2, 2, {}, 1);
    addRoot(b);
    auto root = lib->create("Root");
    auto extra = std::make_shared<Clip>();
    extra->setName("extra");
    root->addChild(extra);
    root->gotoAndStop(2);
    std::vector<std::string> names;
    for (const auto& c : root->children())
        names.push_back(c->name());
    EXPECT_EQ((std::vector<std::string>{"back", "middle", "front", "extra"}), names);
}

TEST_F(ClipTest, LabelsAndFrameSteps) {
    test::SymbolBuilder b("Root", 5);
    b.label("start", 2).label("end", 4);
    addRoot(b);
    auto root = lib->create("Root");
    struct Case {
        std::function<void(Clip&)> act;
        int frame;
        std::string label;
        std::string frameLabel;
    };
    // The cases share one clip, and each starts where the last one ended. An unknown label leaves
    // the frame alone, 99 is cut to the last frame, and stepping past either end stays put. The
    // label column holds the latest label at or before the frame, so frame 3 still reports
    // "start", while frameLabel is set only on the labelled frame itself.
    std::vector<Case> cases = {
        {[](Clip& c) { c.gotoAndStop("start"); }, 2, "start", "start"},
        {[](Clip& c) { c.nextFrame(); }, 3, "start", ""},
        {[](Clip& c) { c.gotoAndStop("nowhere"); }, 3, "start", ""},
        {[](Clip& c) { c.gotoAndStop(99); }, 5, "end", ""},
        {[](Clip& c) { c.nextFrame(); }, 5, "end", ""},
        {[](Clip& c) { c.gotoAndStop(1); }, 1, "", ""},
        {[](Clip& c) { c.prevFrame(); }, 1, "", ""},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        cases[i].act(*root);
        EXPECT_EQ(root->currentFrame(), cases[i].frame) << "case " << i;
        EXPECT_EQ(root->currentLabel(), cases[i].label) << "case " << i;
        EXPECT_EQ(root->currentFrameLabel(), cases[i].frameLabel) << "case " << i;
        EXPECT_FALSE(root->isPlaying()) << "case " << i;
    }
}

TEST_F(ClipTest, PlayingClipAdvancesOnePerTickWrapsAndNewChildrenWaitATick) {
    VirtualClock clock(30);
    Runtime runtime(clock);
    test::SymbolBuilder b("Root", 3);
    b.clip(1, kidSymbol, "kid", 2, 3);
    addRoot(b);
    auto root = lib->create("Root");
    runtime.stage().addChild(root);
    root->play();
    std::vector<int> frames, kidFrames;
    for (int i = 0; i < 4; ++i) {
        // The clock has to move first, so that the tick finds a new frame due.
        clock.advanceFrame();
        runtime.tick();
        frames.push_back(root->currentFrame());
        auto* kid = root->getChildAs<Clip>("kid");
        // 0 stands for a kid that is not there, since real frames start at 1.
        kidFrames.push_back(kid ? kid->currentFrame() : 0);
    }
    EXPECT_EQ((std::vector<int>{2, 3, 1, 2}), frames);
    // Built on the first tick at frame 1; advances from the next tick; gone on frame 1; rebuilt on frame 2.
    EXPECT_EQ((std::vector<int>{1, 2, 0, 1}), kidFrames);
}

// Handing the stage to create() attaches the clip before its scripts run. Adding it to the stage
// afterwards would be too late for frame 1.
TEST_F(ClipTest, ARootMadeOnTheStageSeesTheStageInItsConstructionAndFrameOne) {
    VirtualClock clock(30);
    Runtime runtime(clock);
    test::SymbolBuilder b("Root", 2);
    addRoot(b);
    bool stageAtFrameOne = false;
    g_onFrame = [&](Clip& c, int f) {
        if (f == 1) stageAtFrameOne = c.stage() == &runtime.stage();
    };
    auto root = lib->create("Root", &runtime.stage());
    EXPECT_TRUE(stageAtFrameOne);
    EXPECT_EQ(root->parent(), &runtime.stage());
}

TEST_F(ClipTest, ClipsOffTheStageDoNotAdvance) {
    VirtualClock clock(30);
    Runtime runtime(clock);
    test::SymbolBuilder b("Root", 3);
    addRoot(b);
    auto root = lib->create("Root");
    root->play();
    clock.advanceFrame();
    runtime.tick();
    // The clip is playing and a tick has run, so only its absence from the stage holds it on frame
    // 1.
    EXPECT_EQ(root->currentFrame(), 1);
}

// The art changing under a built clip breaks its placement record: the depth it recorded for a kept child
// is no longer the frame's. Debug builds stop at the change; every build's validator names it.
TEST(ClipPlacementCheckTest, ABrokenPlacementRecordIsCaughtWhereItBreaks) {
    auto library = ClipLibrary::make();
    test::SymbolBuilder b("Panel", 2);
    b.square(1, "box", 1, 2, {}, 0);
    auto* symbol = const_cast<Symbol*>(test::add(*library, b));
    auto clip = library->create("Panel");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->validatePlacements(), std::nullopt);

    // The frames vector counts from 0, so index 1 is frame 2. The clip is on frame 1 and recorded
    // depth 0 when it was built.
    symbol->frames[1][0].depth = 5; // deliberately: frame 2 now places the kept box deeper
#ifndef NDEBUG
    // The death test runs the move in a child process, so this process's clip stays on frame 1.
    EXPECT_DEATH(clip->gotoAndStop(2),
                 "broken placement record: placement 1 is recorded at depth 0 but the frame places it at 5");
#else
    clip->gotoAndStop(2);
    EXPECT_EQ(clip->validatePlacements().value_or(""),
              "placement 1 is recorded at depth 0 but the frame places it at 5 in \"\"");
#endif
}

TEST_F(ClipTest, AClipPlacingItselfOnALaterFrameStopsGrowingAtTheNestingBound) {
    VirtualClock clock(30);
    Runtime runtime(clock);
    auto self = ClipLibrary::make();
    // R stops on frame 2, so each copy keeps the child it built there instead of wrapping round
    // and dropping it.
    auto loaded = self->loadText(R"({"library": 1, "symbols": {"R": {"frames": 2, "stops": [2],
        "layers": [{"keys": [{"frame": 2, "elements": [{"symbol": "R", "name": "r"}]}]}]}}})",
                                 "r.json");
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    test::LogCapture log;
    runtime.stage().addChild(self->create("R"));
    // Each innermost copy builds one more on its frame 2, a level per two ticks.
    for (int i = 0; i < 600; ++i) {
        clock.advanceFrame();
        runtime.tick();
    }
    int levels = 0;
    // Follows the first child down from the stage and counts the links, so the stage itself is not
    // counted and the result is the number of nested clips.
    for (const DisplayObject* o = &runtime.stage(); o->asContainer() && o->asContainer()->numChildren() > 0;
         o = o->asContainer()->getChildAt(0))
        ++levels;
    EXPECT_EQ(levels, 200);
    // The message must appear once, not on each of the ticks that follow.
    EXPECT_EQ(log.count("levels deep; its clip \"r\" is not built"), 1u);
}

// No ticks are involved: one create() call builds the whole chain, each level nested in the script
// of the level above. The bound is what ends this recursion.
TEST_F(ClipTest, AFrameScriptEnteringAFramePlacingItsOwnSymbolStopsAtTheNestingBound) {
    VirtualClock clock(30);
    Runtime runtime(clock);
    auto self = ClipLibrary::make();
    auto loaded = self->loadText(R"({"library": 1, "symbols": {"R": {"class": "ScriptedClip", "frames": 2,
        "layers": [{"keys": [{"frame": 2, "elements": [{"symbol": "R", "name": "r"}]}]}]}}})",
                                 "r.json");
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    g_onFrame = [](Clip& c, int f) {
        if (f == 1) c.gotoAndStop(2); // each new copy at once builds the next: recursion, not growth per tick
    };
    test::LogCapture log;
    auto root = self->create("R", &runtime.stage());
    int levels = 0;
    for (const DisplayObject* o = &runtime.stage(); o->asContainer() && o->asContainer()->numChildren() > 0;
         o = o->asContainer()->getChildAt(0))
        ++levels;
    EXPECT_EQ(levels, 200);
    EXPECT_EQ(log.count("levels deep; its clip \"r\" is not built"), 1u);
}

} // namespace
} // namespace tav
