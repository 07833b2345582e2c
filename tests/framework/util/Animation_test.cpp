// Animations on a real timeline: visibility around play and stop, playing to a depth, the end and cue
// points announced by frames (bubbling to enclosing animations), timed play on the frame timer, reset.
#include "framework/FrameworkClasses.h"
#include "framework/entity/StageFixture.h"
#include "framework/util/Animation.h"
#include "support/TestSymbols.h"

#include <gtest/gtest.h>

namespace tav::fw {
namespace {

using Lines = std::vector<std::string>;

/// Announces its end from its last frame and a cue from frame 2.
class Announcer : public Animation {
    TAV_CLASS(Announcer, tav::fw::Animation, "tests")

  protected:
    void construct() override {
        Animation::construct();
        // The base construction comes first, then the scripts are attached. The end is tied to
        // totalFrames(), so a symbol of another length still announces from its last frame; for
        // Inner, with 3 frames, the cue is in frame 2 and the end in frame 3.
        addFrameScript(2, [this] { announceInfo(*this, "sparkle"); });
        addFrameScript(totalFrames(), [this] { announceDone(*this); });
    }
};

class AnimationTest : public test::StageFixture {
  protected:
    AnimationTest() : StageFixture(30) {
        registerFrameworkClasses();
        ClassRegistry::global().add<Announcer>();
        test::SymbolBuilder deep("Deep", 4);
        const Symbol* deepSymbol = test::add(*lib, deep);
        test::SymbolBuilder plain("Plain", 4);
        // Plain and Nested hold the same child and differ in one point: Plain has no class name
        // while Nested is an Animation. This separates the depth rule for ordinary clips from the
        // one for animations.
        plain.clip(1, deepSymbol, "deep", 1, 4);
        const Symbol* plainSymbol = test::add(*lib, plain);
        test::SymbolBuilder nested("Nested", 4);
        nested.className("Animation").clip(1, deepSymbol, "deep", 1, 4);
        const Symbol* nestedSymbol = test::add(*lib, nested);
        test::SymbolBuilder outer("Outer", 6);
        outer.className("Animation")
            .clip(1, plainSymbol, "plain", 1, 6)
            .clip(2, nestedSymbol, "nested", 1, 6);
        test::add(*lib, outer);
        test::SymbolBuilder inner("Inner", 3);
        inner.className("Announcer");
        const Symbol* innerSymbol = test::add(*lib, inner);
        // The shell has 8 frames against the 3 of its child, so an end seen after 3 frames can
        // only have come from the child.
        test::SymbolBuilder shell("Shell", 8);
        shell.className("Animation").clip(1, innerSymbol, "inner", 1, 8);
        test::add(*lib, shell);
    }
    std::shared_ptr<Animation> make(const char* symbol) {
        // The symbol must have an animation class, otherwise the cast gives null and that is what
        // would be added to the stage. The frame run afterwards brings the animation's creation.
        auto a = std::dynamic_pointer_cast<Animation>(lib->create(symbol));
        stage().addChild(a);
        frames(1);
        return a;
    }
    Clip* child(Clip& c, const char* path) {
        return static_cast<Clip*>(Util::getDisplayObjectByPath(c, path));
    }
    Function note(const std::string& text) {
        return Function::make([this, text](Args a) {
            // The first argument is the animation whose callback runs, so the log shows which one
            // was told. Cue points pass their text as a second argument; the end passes none.
            log.push_back(text + ":" + a[0].displayAs<DisplayObject>()->name() +
                          (a.size() > 1 ? " " + a[1].toString() : ""));
        });
    }

    std::shared_ptr<ClipLibrary> lib = ClipLibrary::make();
    Lines log;
};

TEST_F(AnimationTest, AHiddenAnimationShowsWhilePlayingAndTheEndLeavesItShown) {
    auto a = make("Outer");
    EXPECT_FALSE(a->isPlaying()) << "stopped at construction";
    EXPECT_FALSE(a->aware()) << "unaware right after its creation";
    a->setVisible(false);
    a->playAnimation();
    EXPECT_TRUE(a->visible());
    EXPECT_TRUE(a->isPlaying());
    // Stopping restores the visibility from before the play, here hidden, and also stops the clips
    // at every level below.
    a->stopAnimation();
    EXPECT_FALSE(a->visible());
    EXPECT_FALSE(child(*a, "plain/deep")->isPlaying());

    a->playAnimation();
    // The animation announces its own end here, with no frame script involved. It was hidden
    // before this play too, so staying visible is the difference from stopAnimation().
    Animation::announceDone(*a);
    EXPECT_TRUE(a->visible()) << "the end stops without restoring visibility";
    EXPECT_FALSE(a->playing());
}

TEST_F(AnimationTest, PlayingToDepthOneReachesDirectChildrenAndNestedAnimationsFully) {
    auto a = make("Outer");
    // Depth 1 covers the direct children. The limit holds inside the ordinary clip, so plain/deep
    // stays still, but it is not carried into the nested animation.
    a->playAnimation(1);
    EXPECT_TRUE(child(*a, "plain")->isPlaying());
    EXPECT_FALSE(child(*a, "plain/deep")->isPlaying());
    EXPECT_TRUE(child(*a, "nested")->isPlaying());
    EXPECT_TRUE(child(*a, "nested/deep")->isPlaying()) << "a nested animation plays every level";
    // The animation is already playing, so even a different depth is ignored.
    a->playAnimation(-1);
    EXPECT_FALSE(child(*a, "plain/deep")->isPlaying()) << "a second start changes nothing";

    // Two frames move the playing clips off frame 1, giving the reset something to undo. It
    // rewinds and stops all levels, whatever depth was played.
    frames(2);
    a->resetAnimation();
    for (const char* path : {"plain", "plain/deep", "nested", "nested/deep"}) {
        EXPECT_EQ(child(*a, path)->currentFrame(), 1) << path;
        EXPECT_FALSE(child(*a, path)->isPlaying()) << path;
    }
    EXPECT_EQ(a->currentFrame(), 1);
}

TEST_F(AnimationTest, TheEndAndCuePointsBubbleToEnclosingAnimationsNearestFirst) {
    auto shell = make("Shell");
    auto* inner = static_cast<Animation*>(child(*shell, "inner"));
    shell->addCB(Animation::CB_TYPE_DONE, note("done"));
    inner->addCB(Animation::CB_TYPE_DONE, note("done"));
    shell->addCB(Animation::CB_TYPE_INFO, note("info"));
    inner->addCB(Animation::CB_TYPE_INFO, note("info"));
    shell->playAnimation();
    // Three frames take the child from frame 1 past its cue in frame 2 to its end in frame 3. The
    // shell was given no name, so its lines have nothing after the colon. The end also stops the
    // shell, long before its own eighth frame.
    frames(3);
    EXPECT_EQ(log, (Lines{"info:inner sparkle", "info: sparkle", "done:inner", "done:"}));
    EXPECT_FALSE(shell->isPlaying());
    EXPECT_FALSE(inner->isPlaying());
}

TEST_F(AnimationTest, PlayTimeRunsForItsTimeThenResetsAndARepeatRestartsTheCount) {
    auto a = make("Outer");
    // The callback logs the name, which is empty unless it is set.
    a->setName("outer");
    a->addCB(Animation::CB_TYPE_PLAY_TIME, note("time"));
    a->playTime(2); // 20 units of 3 frames at 30 frames a second
    EXPECT_TRUE(a->playing());
    frames(30);
    // Half of the 60 frames have passed. The second call starts a new count of 60, so the first
    // count must not fire after 30 more frames: 59 stay quiet and the next one ends the play.
    a->playTime(2);
    frames(59);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(a->playing()) << "the count started again";
    frames(1);
    EXPECT_EQ(log, (Lines{"time:outer"}));
    EXPECT_FALSE(a->playing());
    EXPECT_EQ(a->currentFrame(), 1);
    // Another 90 frames are longer than a full count, so a leftover record from either call would
    // show up as a second line.
    frames(90);
    EXPECT_EQ(log.size(), 1u);
}

} // namespace
} // namespace tav::fw
