// Which object a pointer reaches, and the geometric point and bounds tests.
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

namespace tav {
namespace {

std::shared_ptr<Shape> shapeOf(VectorPath path, FillRule rule = FillRule::NonZero) {
    auto c = std::make_shared<ShapeContent>();
    c->graphics.push_back({std::move(path), Color{0x336699, 1}, rule, {}});
    c->computeBounds();
    return std::make_shared<Shape>(c);
}

/// A "C": the square 0..30 with the notch x 10..30, y 10..20 cut out (concave, one contour).
VectorPath cShape() {
    VectorPath p;
    p.moveTo(0, 0);
    p.lineTo(30, 0);
    p.lineTo(30, 10);
    p.lineTo(10, 10);
    p.lineTo(10, 20);
    p.lineTo(30, 20);
    p.lineTo(30, 30);
    p.lineTo(0, 30);
    p.close();
    return p;
}

/// A square ring: outer 0..30, hole 10..20 drawn the other way round.
VectorPath ring() {
    VectorPath p = VectorPath::rect(0, 0, 30, 30);
    p.moveTo(10, 10);
    p.lineTo(10, 20);
    p.lineTo(20, 20);
    p.lineTo(20, 10);
    p.close();
    return p;
}

std::shared_ptr<Container> box(const std::string& name, double x, double y,
                               std::shared_ptr<DisplayObject> art) {
    auto c = std::make_shared<Container>();
    c->setName(name);
    c->setPosition(x, y);
    c->addChild(std::move(art));
    return c;
}

class HitTest : public ::testing::Test {
  protected:
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(800, 600, 30);
    std::string targetName(double x, double y) {
        DisplayObject* t = stage->hitTarget({x, y});
        return t == stage.get() ? "stage" : t->name();
    }
};

TEST_F(HitTest, ConcaveShapesAndHolesTakeOnlyTheirFilledArea) {
    stage->addChild(box("c", 100, 100, shapeOf(cShape())));
    stage->addChild(box("ring", 300, 100, shapeOf(ring())));
    stage->addChild(
        box("ringOdd", 500, 100,
            shapeOf(
                [] {
                    VectorPath p = VectorPath::rect(0, 0, 30, 30);
                    p.append(VectorPath::rect(10, 10, 10, 10)); // same direction: a hole only under even-odd
                    return p;
                }(),
                FillRule::EvenOdd)));
    struct Case {
        double x, y;
        std::string expected;
    } cases[] = {
        {105, 105, "c"},     {125, 115, "stage"}, // inside the notch's bounding box, outside the shape
        {125, 125, "c"},     {315, 115, "stage"},   {305, 105, "ring"},
        {515, 115, "stage"}, {505, 125, "ringOdd"}, {50, 50, "stage"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(targetName(c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST_F(HitTest, TopmostVisibleWinsAndInvisibleObjectsAreSkipped) {
    auto back = box("back", 0, 0, shapeOf(VectorPath::rect(0, 0, 50, 50)));
    auto front = box("front", 0, 0, shapeOf(VectorPath::rect(0, 0, 50, 50)));
    stage->addChild(back);
    stage->addChild(front);
    EXPECT_EQ(targetName(10, 10), "front");
    front->setVisible(false);
    EXPECT_EQ(targetName(10, 10), "back");
    front->setVisible(true);
    front->setAlpha(0); // fully transparent objects still take the pointer
    EXPECT_EQ(targetName(10, 10), "front");
}

// Hit tests keep each container's bounds and each object's inverse transform between pointer events;
// every change deep inside the tree must still reach the next test.
TEST_F(HitTest, ChangesDeepInsideTheTreeReachTheNextTest) {
    auto art = shapeOf(VectorPath::rect(0, 0, 20, 20));
    auto inner = box("inner", 0, 0, art);
    auto outer = box("outer", 100, 100, inner);
    stage->addChild(outer);
    EXPECT_EQ(targetName(110, 110), "inner");
    EXPECT_EQ(targetName(210, 110), "stage");

    art->setX(100); // the art moves out of the bounds the containers had
    EXPECT_EQ(targetName(110, 110), "stage");
    EXPECT_EQ(targetName(210, 110), "inner");

    inner->setRotation(90); // (100..120, 0..20) turns to (-20..0, 100..120)
    EXPECT_EQ(targetName(90, 210), "inner");
    EXPECT_EQ(targetName(210, 110), "stage");

    auto added = box("added", 300, 0, shapeOf(VectorPath::rect(0, 0, 10, 10)));
    inner->addChild(added); // on the stage at (90..100, 400..410)
    EXPECT_EQ(targetName(95, 405), "added");
    art->setContent(shapeOf(VectorPath::rect(0, 0, 60, 20))->content()); // wider art, same place
    EXPECT_EQ(targetName(90, 250), "inner");
    inner->removeChild(added.get());
    EXPECT_EQ(targetName(95, 405), "stage");
}

TEST_F(HitTest, MouseSettingsDecideTheTarget) {
    // outer > inner > art; outer also has its own art at the side.
    auto inner = box("inner", 0, 0, shapeOf(VectorPath::rect(0, 0, 20, 20)));
    auto outer = box("outer", 100, 100, shapeOf(VectorPath::rect(40, 0, 20, 20)));
    outer->addChild(inner);
    auto under = box("under", 100, 100, shapeOf(VectorPath::rect(0, 0, 100, 100)));
    stage->addChild(under);
    stage->addChild(outer);
    struct Case {
        bool outerChildren, outerEnabled, innerEnabled;
        std::string atInner, atOuterArt;
    } cases[] = {
        {true, true, true, "inner", "outer"},
        {false, true, true, "outer", "outer"}, // children off: the container is the target
        {true, true, false, "under",
         "outer"}, // a disabled object lets the pointer through to what lies behind
        {true, false, true, "inner", "under"},  // outer's own art does not take the pointer
        {false, false, true, "under", "under"}, // the whole subtree lets the pointer through
    };
    for (const auto& c : cases) {
        outer->setMouseChildren(c.outerChildren);
        outer->setMouseEnabled(c.outerEnabled);
        inner->setMouseEnabled(c.innerEnabled);
        EXPECT_EQ(targetName(110, 110), c.atInner) << c.outerChildren << c.outerEnabled << c.innerEnabled;
        EXPECT_EQ(targetName(150, 110), c.atOuterArt) << c.outerChildren << c.outerEnabled << c.innerEnabled;
    }
}

TEST_F(HitTest, MasksLimitHitsAndAreNeverHitThemselves) {
    auto masked = box("masked", 0, 0, shapeOf(VectorPath::rect(0, 0, 100, 100)));
    auto maskShape = box("maskShape", 0, 0, shapeOf(VectorPath::rect(0, 0, 50, 50)));
    maskShape->setVisible(false); // masks work whether shown or not
    stage->addChild(masked);
    stage->addChild(maskShape);
    masked->setMask(maskShape);
    EXPECT_EQ(targetName(10, 10), "masked");
    EXPECT_EQ(targetName(70, 70), "stage");
    maskShape->setVisible(true);
    EXPECT_EQ(targetName(10, 10), "masked") << "the mask on top is not a target";
    masked->setMask(nullptr);
    EXPECT_EQ(targetName(70, 70), "masked");
}

TEST_F(HitTest, PointTestsAreGeometricAndIgnoreVisibility) {
    auto c = box("c", 100, 100, shapeOf(cShape()));
    c->setRotation(90); // the C now opens downwards; the notch sits at x -20..-10, y 10..30 locally rotated
    stage->addChild(c);
    c->setVisible(false);
    Point onShape = c->localToGlobal({5, 5});
    Point inNotch = c->localToGlobal({25, 15});
    EXPECT_TRUE(c->hitTestPoint(onShape.x, onShape.y, true));
    EXPECT_FALSE(c->hitTestPoint(inNotch.x, inNotch.y, true));
    EXPECT_TRUE(c->hitTestPoint(inNotch.x, inNotch.y, false)) << "inside the bounding box";
    EXPECT_FALSE(c->hitTestPoint(0, 0, false));
}

TEST_F(HitTest, BoundsAndCoordinatesFollowNestedTransforms) {
    auto inner = box("inner", 10, 0, shapeOf(VectorPath::rect(0, 0, 10, 20)));
    inner->setScaleX(2);
    auto outer = std::make_shared<Container>();
    outer->setPosition(100, 50);
    outer->setRotation(90);
    outer->addChild(inner);
    stage->addChild(outer);
    // inner's art spans x 10..30, y 0..20 in outer; rotated 90 degrees: x -20..0, y 10..30; then moved.
    EXPECT_EQ(inner->getBounds(outer.get()), (Rect{10, 0, 20, 20}));
    Rect onStage = inner->getBounds(stage.get());
    EXPECT_NEAR(onStage.x, 80, 1e-9);
    EXPECT_NEAR(onStage.y, 60, 1e-9);
    EXPECT_NEAR(onStage.width, 20, 1e-9);
    Point g = inner->localToGlobal({5, 10});
    Point back = inner->globalToLocal(g);
    EXPECT_NEAR(back.x, 5, 1e-9);
    EXPECT_NEAR(back.y, 10, 1e-9);
    EXPECT_NEAR(outer->width(), 20, 1e-9);
    EXPECT_NEAR(outer->rotation(), 90, 1e-9);
    outer->setRotation(270);
    EXPECT_NEAR(outer->rotation(), -90, 1e-9) << "rotation is reported in (-180, 180]";

    auto other = box("other", 85, 65, shapeOf(VectorPath::rect(0, 0, 5, 5)));
    stage->addChild(other);
    outer->setRotation(90);
    EXPECT_TRUE(inner->hitTestObject(*other));
    other->setX(200);
    EXPECT_FALSE(inner->hitTestObject(*other));
}

TEST_F(HitTest, MatrixRoundTripKeepsSkewAndMirror) {
    auto o = std::make_shared<Container>();
    for (Matrix m :
         {Matrix{2, 0.5, -0.3, 1.5, 10, 20}, Matrix{-1, 0, 0, 1, 5, 5}, Matrix{0, 1, -1, 0, 0, 0}}) {
        o->setMatrix(m);
        Matrix r = o->matrix();
        EXPECT_NEAR(r.a, m.a, 1e-9);
        EXPECT_NEAR(r.b, m.b, 1e-9);
        EXPECT_NEAR(r.c, m.c, 1e-9);
        EXPECT_NEAR(r.d, m.d, 1e-9);
        EXPECT_NEAR(r.tx, m.tx, 1e-9);
    }
}

} // namespace
} // namespace tav
