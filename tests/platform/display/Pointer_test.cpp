// Pointer routing on the stage: press, release, click, over/out, roll over/out, stage listeners, dragging.
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"

#include <gtest/gtest.h>

namespace tav {
namespace {

// Sets up a stage with two 100 by 100 buttons side by side, a at x 0 to 100 and b at x 200 to 300,
// with child nested in a. Listeners turn the events into strings in log; a test moves the pointer,
// presses or releases, then compares what take() returns.
class PointerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        stage = std::make_shared<Stage>(800, 600, 30);
        a = button("a", 0, 0);
        b = button("b", 200, 0);
        child = button("child", 10, 10); // inside a, 20 by 20
        // The art is 100 wide, so a scale of 0.2 makes child cover 10 to 30 on both axes. A
        // pointer at (15, 15) hits child, while (50, 50) hits a alone.
        child->setScaleX(0.2);
        child->setScaleY(0.2);
        a->addChild(child);
        stage->addChild(a);
        stage->addChild(b);
        // Raw pointers go into the listeners, because an object owning a listener that owned the
        // object in turn would never be freed.
        for (auto* o : std::initializer_list<DisplayObject*>{stage.get(), a.get(), b.get(), child.get()}) {
            for (const char* type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK,
                                     MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT, MouseEvent::ROLL_OVER,
                                     MouseEvent::ROLL_OUT, MouseEvent::MOUSE_MOVE}) {
                o->addEventListener(type, Listener::make([this, o](MouseEvent& e) {
                                        // Only what reaches each object as its target (or, for the stage,
                                        // everything).
                                        if (e.target() != o && o != stage.get()) return;
                                        auto* t = static_cast<DisplayObject*>(e.target());
                                        std::string who = t == stage.get() ? "stage" : t->name();
                                        // The prefix marks an event that reached the stage from a
                                        // target below it: "stage<mouseDown a" bubbled up from a,
                                        // while "mouseMove stage" had the stage itself as its
                                        // target.
                                        std::string prefix =
                                            (o == stage.get() && e.target() != o) ? "stage<" : "";
                                        log.push_back(prefix + e.type() + " " + who);
                                    }));
            }
        }
    }
    // The name sits on the container and not on the shape inside it; the logged names show that
    // the container is the target when its art is hit.
    static std::shared_ptr<Container> button(const std::string& name, double x, double y) {
        auto c = std::make_shared<Container>();
        c->setName(name);
        c->setPosition(x, y);
        auto art = std::make_shared<ShapeContent>();
        art->graphics.push_back(
            {VectorPath::rect(0, 0, 100, 100), Color{0xff0000, 1}, FillRule::NonZero, {}});
        // The bounds have to be computed after the graphics are added, as they derive from them.
        art->computeBounds();
        c->addChild(std::make_shared<Shape>(art));
        return c;
    }
    // Hands over the log and leaves it empty, so the next call returns only the events that came
    // after this one.
    std::vector<std::string> take() { return std::exchange(log, {}); }

    std::shared_ptr<Stage> stage;
    std::shared_ptr<Container> a, b, child;
    std::vector<std::string> log;
};

TEST_F(PointerTest, ClickNeedsDownAndUpOnTheSameObject) {
    // pointerDown and pointerUp carry no position and act where the last move left the pointer.
    // The events of this move are dropped so that the comparison starts at the press.
    stage->pointerMove({50, 50});
    take();
    stage->pointerDown();
    stage->pointerUp();
    EXPECT_EQ((std::vector<std::string>{"mouseDown a", "stage<mouseDown a", "mouseUp a", "stage<mouseUp a",
                                        "click a", "stage<click a"}),
              take());

    // Pressed on a and released on b: the release goes to b, but neither object gets a click.
    stage->pointerDown();
    stage->pointerMove({250, 50});
    stage->pointerUp();
    auto events = take();
    EXPECT_EQ(std::count(events.begin(), events.end(), "click a"), 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "click b"), 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "mouseUp b"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "stage<mouseUp b"), 1);
}

TEST_F(PointerTest, OverOutAndRollOverOutFollowTheirRules) {
    stage->pointerMove({50, 50}); // onto a
    take();
    stage->pointerMove({15, 15}); // onto child, inside a: a is not rolled out
    auto e1 = take();
    std::vector<std::string> own1;
    // Keeps what the objects received themselves: entries that start with "stage<" and the moves
    // are left out.
    for (auto& s : e1)
        if (s.rfind("stage<", 0) != 0 && s.find("mouseMove") == std::string::npos) own1.push_back(s);
    EXPECT_EQ((std::vector<std::string>{"mouseOut a", "mouseOver child", "rollOver child"}), own1);

    stage->pointerMove({250, 50}); // from child to b: both child and a roll out, innermost first
    auto e2 = take();
    std::vector<std::string> own2;
    for (auto& s : e2)
        if (s.rfind("stage<", 0) != 0 && s.find("mouseMove") == std::string::npos) own2.push_back(s);
    // The old target is left completely before the new one is entered: mouseOut, the roll outs,
    // then mouseOver and rollOver.
    EXPECT_EQ((std::vector<std::string>{"mouseOut child", "rollOut child", "rollOut a", "mouseOver b",
                                        "rollOver b"}),
              own2);

    stage->pointerMove({600, 500}); // onto the empty stage
    auto e3 = take();
    EXPECT_NE(std::find(e3.begin(), e3.end(), "mouseOut b"), e3.end());
    EXPECT_NE(std::find(e3.begin(), e3.end(), "mouseMove stage"), e3.end());
}

TEST_F(PointerTest, StageSeesMovesAndReleasesAnywhere) {
    stage->pointerMove({50, 50});
    stage->pointerDown();
    // This point lies outside both buttons, so the move and the release that follow have the stage
    // as their target although the press was on a.
    stage->pointerMove({700, 500});
    stage->pointerUp();
    auto events = take();
    EXPECT_NE(std::find(events.begin(), events.end(), "stage<mouseMove a"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "mouseMove stage"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "mouseUp stage"), events.end());
}

TEST_F(PointerTest, LocalCoordinatesAreTheTargets) {
    MouseEvent* seen = nullptr;
    double lx = 0, ly = 0;
    child->addEventListener(MouseEvent::MOUSE_DOWN, Listener::make([&](MouseEvent& e) {
                                // The coordinates are copied while the event is being handled;
                                // afterwards the pointer is only compared with null, as the event
                                // may no longer exist.
                                seen = &e;
                                lx = e.localX();
                                ly = e.localY();
                            }));
    stage->pointerMove({25, 20});
    stage->pointerDown();
    ASSERT_NE(seen, nullptr);
    EXPECT_NEAR(lx, 75, 1e-9); // (25 - 10) / 0.2
    EXPECT_NEAR(ly, 50, 1e-9);
}

TEST_F(PointerTest, DraggingKeepsTheOriginOnThePointerOrTheOffset) {
    stage->pointerMove({40, 40});
    b->startDrag(true);
    // Locking to the pointer takes effect at once: b jumps from x 200 to the last pointer position
    // before any further move.
    EXPECT_EQ(b->x(), 40);
    stage->pointerMove({300, 200});
    EXPECT_EQ(b->x(), 300);
    EXPECT_EQ(b->y(), 200);
    b->stopDrag();
    stage->pointerMove({10, 10});
    EXPECT_EQ(b->x(), 300);

    // Without the lock b keeps its offset from the pointer, which is at (10, 10) while b is at
    // (300, 200). The rectangle limits the position of b, so x stops at 350.
    b->startDrag(false, Rect{0, 0, 350, 600});
    stage->pointerMove({70, 10}); // moved by +60 on x: 360 is beyond the limit
    EXPECT_EQ(b->x(), 350);
    EXPECT_EQ(b->y(), 200);
}

TEST_F(PointerTest, HandCursorOverButtons) {
    a->setButtonMode(true);
    // The target is child, which has no button mode of its own; the setting on its ancestor a is
    // enough for the hand.
    stage->pointerMove({15, 15}); // over child, inside the button a
    EXPECT_TRUE(stage->wantsHandCursor());
    stage->pointerMove({250, 50});
    EXPECT_FALSE(stage->wantsHandCursor());
}

} // namespace
} // namespace tav
