// Util: transforms between spaces, rotation, angles, rectangles and easing curves.
#include "framework/util/Util.h"

#include "platform/Runtime.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/io/DebugLog.h"
#include "support/TestSymbols.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tav::fw {
namespace {

// Unwraps a list for comparison with plain doubles. The list is dereferenced unchecked, so a null
// result has to be tested without this helper.
std::vector<double> numbers(const ListRef& list) {
    std::vector<double> out;
    for (const Value& v : *list)
        out.push_back(v.number());
    return out;
}

// Compares with an absolute tolerance, since transforms through rotations and inverses do not give
// exact doubles.
void expectNear(Point a, Point b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-9) << what;
    EXPECT_NEAR(a.y, b.y, 1e-9) << what;
}

class UtilGeometryTest : public ::testing::Test {
  protected:
    VirtualClock clock{30};
    Runtime runtime{clock};
    Stage& stage = runtime.stage();
};

TEST_F(UtilGeometryTest, RotationsAddUpTheTree) {
    auto parent = std::make_shared<Container>(), child = std::make_shared<Container>();
    parent->setRotation(45);
    child->setRotation(30);
    parent->addChild(child);
    stage.addChild(parent);
    // 45 from the parent plus 30 of its own.
    EXPECT_NEAR(Util::globalRotation(*child), 75, 1e-9);
    // The first object gives the target space and the second the space the angle is in: 30 + 45 +
    // 10 on the stage, less the parent's 45, leaves 40.
    EXPECT_NEAR(Util::localizeRotation(*parent, *child, 10), 40, 1e-9);
    // The angle defaults to 0, so this is the parent's 45 less the child's 75.
    EXPECT_NEAR(Util::localizeRotation(*child, *parent), -30, 1e-9);
}

TEST_F(UtilGeometryTest, LocalizingPointsAndMatrices) {
    auto a = std::make_shared<Container>(), b = std::make_shared<Container>(),
         inA = std::make_shared<Container>();
    a->setPosition(100, 50);
    a->setScaleX(2);
    b->setPosition(-10, 20);
    b->setRotation(90);
    inA->setPosition(5, 5);
    a->addChild(inA);
    stage.addChild(a);
    stage.addChild(b);

    // The target space comes first and the source second. The two objects have different parents,
    // so the point has to travel through stage coordinates.
    const Point local = Util::localizePoint(*b, *inA, {1, 2});
    expectNear(b->localToGlobal(local), inA->localToGlobal({1, 2}), "the same stage point");
    expectNear(Util::localizePoint(*b, *inA), b->globalToLocal(inA->localToGlobal({0, 0})),
               "default: the origin");

    // The matrix must come out right whether or not the object is cached as a bitmap.
    for (bool cached : {false, true}) {
        inA->setCacheAsBitmap(cached);
        const Matrix m = Util::localizeMatrix(*b, *inA);
        // Shown inside b with m, a point of inA lands where it is shown now.
        const Point viaB = b->localToGlobal(m.apply({3, 4}));
        expectNear(viaB, inA->localToGlobal({3, 4}), cached ? "cached" : "not cached");
    }
    // (1, 1) becomes (6, 6) inside a; the x scale of 2 and the offset then give 100 + 12 and 50 +
    // 6.
    expectNear(Util::getGlobalPoint(*inA, {1, 1}), {112, 56}, "getGlobalPoint");
}

TEST(UtilAngleTest, BetterAngleTargetAndStepping) {
    struct Case {
        double current, target, expected;
    };
    // The result is the target plus the multiple of 360 that brings it within half a turn of the
    // current angle. From 350 to 10 that is 370, a move of 20 instead of -340. Exactly 180 away is
    // kept as it is, while 181 turns into -179.
    const Case better[] = {{350, 10, 370},    {10, 350, -10}, {0, 180, 180}, {0, 181, -179},
                           {-350, -10, -370}, {720, 10, 730}, {45, 90, 90}};
    for (const Case& c : better)
        EXPECT_DOUBLE_EQ(Util::findBetterAngleTarget(c.current, c.target), c.expected)
            << c.current << " -> " << c.target;

    // The step goes towards the better target and never past it: 350 heads for 370 and reaches
    // 365, then 365 + 15 would overshoot and stops at 370.
    EXPECT_DOUBLE_EQ(Util::incrementAngleToTarget(350, 10, 15), 365);
    EXPECT_DOUBLE_EQ(Util::incrementAngleToTarget(365, 10, 15), 370);
    EXPECT_DOUBLE_EQ(Util::incrementAngleToTarget(370, 10, 15), 370);
    // The same downwards: 10 heads for -10, so the first step gives -5 and the second is cut short
    // at -10.
    EXPECT_DOUBLE_EQ(Util::incrementAngleToTarget(10, 350, 15), -5);
    EXPECT_DOUBLE_EQ(Util::incrementAngleToTarget(-5, 350, 15), -10);

    EXPECT_EQ(Util::sign(3.5), 1);
    EXPECT_EQ(Util::sign(-0.1), -1);
    EXPECT_EQ(Util::sign(0), 0);
    // NaN is neither above nor below zero, so it falls through to 0.
    EXPECT_EQ(Util::sign(std::nan("")), 0);
}

TEST(UtilAngleTest, RotateXYInPlaceFromTheOldValues) {
    // A quarter turn takes (1, 0) to (0, 1). If y were computed from the x already overwritten
    // with 0, it would come out as 0 instead of 1.
    ListRef xy = Value::list({1, 0}).listRef();
    Util::rotateXY(xy, std::numbers::pi / 2);
    EXPECT_NEAR((*xy)[0].number(), 0, 1e-12);
    EXPECT_NEAR((*xy)[1].number(), 1, 1e-12);
    ListRef other = Value::list({2, 3}).listRef();
    Util::rotateXY(other, std::numbers::pi);
    EXPECT_NEAR((*other)[0].number(), -2, 1e-12);
    EXPECT_NEAR((*other)[1].number(), -3, 1e-12);
    // A list without a second value is left untouched, and a null list is accepted.
    ListRef tooShort = Value::list({5}).listRef();
    Util::rotateXY(tooShort, 1);
    EXPECT_EQ((*tooShort)[0].number(), 5);
    Util::rotateXY(nullptr, 1);
}

TEST_F(UtilGeometryTest, RectanglesCornersAndCentres) {
    // A 20x10 rectangle at (5, 5) with a 4 px stroke, inside a clip at (100, 50) scaled by 2.
    auto clip = std::make_shared<Container>();
    clip->setPosition(100, 50);
    clip->setScaleX(2);
    clip->setScaleY(2);
    auto art = std::make_shared<Shape>();
    art->addGraphic(ShapeGraphic{VectorPath::rect(5, 5, 20, 10), Color{0x00ff00, 1}, FillRule::NonZero,
                                 Stroke{Color{0, 1}, 4}});
    clip->addChild(art);
    stage.addChild(clip);

    // Bounds are in the clip's own coordinates, so its position and scale do not show. With
    // strokes, half of the 4 px width is added on each side: 5 - 2 = 3 and 20 + 4 = 24.
    EXPECT_EQ(Util::bounds(*clip), (Rect{5, 5, 20, 10}));
    EXPECT_EQ(Util::bounds(*clip, true), (Rect{3, 3, 24, 14}));
    // In the parent's coordinates: 100 + 5 * 2 and 50 + 5 * 2.
    EXPECT_EQ(Util::getUpperLeftCorner(*clip), (Point{110, 60}));
    expectNear(Util::getLocalUpperLeftCorner(*clip), {5, 5}, "local corner");
    // The stroke grows evenly on all sides, so the local centre stays (15, 10); the parent sees
    // 100 + 15 * 2 and 50 + 10 * 2.
    expectNear(Util::getCenter(*clip), {130, 70}, "centre with strokes, in the parent");
    expectNear(Util::getLocalCenter(*clip), {15, 10}, "local centre");
    expectNear(Util::getGlobalCenter(*clip), {130, 70}, "the parent is the stage");

    const Rect local = Util::globalRectToLocalRect(*clip, {120, 70, 33, 44});
    EXPECT_NEAR(local.x, 5, 1e-9); // (120 - 100) / 2 - 5
    EXPECT_NEAR(local.y, 5, 1e-9); // (70 - 50) / 2 - 5
    // Only the position is converted; the size passes through without being divided by the scale.
    EXPECT_EQ(local.width, 33);
    EXPECT_EQ(local.height, 44);

    EXPECT_DOUBLE_EQ(Util::getDistance({0, 0}, {3, 4}), 5);
}

TEST_F(UtilGeometryTest, BoundingBoxCoversTheClip) {
    auto clip = std::make_shared<Container>();
    clip->setPosition(100, 50);
    clip->setScaleX(2);
    clip->addChild(std::make_shared<Shape>(test::squareArt(10)));
    // Moves the art off the clip's origin, so a box drawn from (0, 0) would fail.
    clip->getChildAt(0)->setPosition(-5, 3);
    stage.addChild(clip);
    auto boxShape = Util::applyBoundingBox(*clip, 0.5, 0x123456);
    ASSERT_EQ(clip->getChildAt(clip->numChildren() - 1), boxShape.get()) << "the top child";
    ASSERT_EQ(boxShape->content()->graphics.size(), 1u);
    const ShapeGraphic& g = boxShape->content()->graphics[0];
    // The path is in the clip's own coordinates, so the width is 10 although the clip shows it as
    // 20.
    EXPECT_EQ(g.path.bounds(), (Rect{-5, 3, 10, 10}));
    EXPECT_EQ(std::get<Color>(g.fill), (Color{0x123456, 0.5}));
    EXPECT_EQ(clip->getBounds(clip.get()), (Rect{-5, 3, 10, 10})) << "covers exactly the clip's art";

    // By default the box is red with alpha 0: it is there but cannot be seen.
    auto defaults = Util::applyBoundingBox(*clip);
    EXPECT_EQ(std::get<Color>(defaults->content()->graphics[0].fill), (Color{0xFF0000, 0}));
}

namespace {
// The offset goes into the path and not into the shape's position, so the shape itself stays at
// the origin.
std::shared_ptr<Shape> filledSquare(double x, double size, std::uint32_t rgb) {
    auto shape = std::make_shared<Shape>();
    ShapeGraphic g;
    g.path = VectorPath::rect(x, 0, size, size);
    g.fill = Color{rgb, 1};
    shape->addGraphic(std::move(g));
    return shape;
}
} // namespace

TEST_F(UtilGeometryTest, BitmapCloneCopiesTheObjectAsShownScaledAndPlaced) {
    // Red on the left, blue on the right; the clip's origin is not at its centre.
    auto clip = std::make_shared<Container>();
    clip->addChild(filledSquare(0, 10, 0xFF0000));
    clip->addChild(filledSquare(10, 10, 0x0000FF));
    clip->setPosition(100, 100);
    clip->setScaleX(2);
    stage.addChild(clip);

    const auto copy = Util::createBitmapClone(*clip, {50, 60});
    ASSERT_NE(copy, nullptr);
    const BitmapData& data = *copy->bitmapData();
    // The clip's scale is rendered into the pixels: 20 units wide times 2 is 40, while the height
    // keeps its 10.
    ASSERT_EQ(data.width(), 40);
    ASSERT_EQ(data.height(), 10);
    // Pixels read as alpha, red, green, blue from the top byte down. Column 2 comes from the red
    // half and column 37 from the blue one.
    EXPECT_EQ(data.pixel(2, 5), 0xFFFF0000u);
    EXPECT_EQ(data.pixel(37, 5), 0xFF0000FFu);
    EXPECT_TRUE(copy->smoothing());
    EXPECT_DOUBLE_EQ(copy->scaleX(), 1.284);
    // The offset uses the enlarged size: 50 - 25.68 = 24.32 across and 60 - 6.42 = 53.58 down.
    EXPECT_NEAR(copy->x(), 50 - 40 * 1.284 / 2, 1e-9) << "centred on the position";
    EXPECT_NEAR(copy->y(), 60 - 10 * 1.284 / 2, 1e-9);

    const auto mirrored = Util::createBitmapClone(*clip, {50, 60}, true, true);
    ASSERT_NE(mirrored, nullptr);
    EXPECT_EQ(mirrored->bitmapData()->pixel(2, 5), 0xFF0000FFu) << "mirrored: blue comes first";
    EXPECT_EQ(mirrored->bitmapData()->pixel(37, 5), 0xFFFF0000u) << "and the copy is not cut off";
    // With both flags set the position is used directly as x and y, without the centring offset.
    EXPECT_EQ(mirrored->x(), 50);
    EXPECT_EQ(mirrored->y(), 60);
}

TEST(UtilValuesTest, ClampAndEquidistantValues) {
    EXPECT_EQ(Util::clamp(5, 0, 3), 3);
    EXPECT_EQ(Util::clamp(-1, 0, 3), 0);
    EXPECT_EQ(Util::clamp(2, 0, 3), 2);

    // Both ends are included, so three values have two gaps of 0.5.
    EXPECT_EQ(numbers(Util::getEquidistantValues(0, 1, 3)), (std::vector<double>{0, 0.5, 1}));
    // A single value is the start itself; there is no gap to divide the range by.
    EXPECT_EQ(numbers(Util::getEquidistantValues(0, 1, 1)), (std::vector<double>{0}));
    EXPECT_EQ(numbers(Util::getEquidistantValues(0, 1, 0)), (std::vector<double>{}));
    EXPECT_EQ(numbers(Util::getEquidistantValues(2, 2, 3)), (std::vector<double>{2, 2, 2}));
    // An end below the start gives null, while a count of 0 gives an empty list, so callers have
    // to tell the two apart.
    EXPECT_EQ(Util::getEquidistantValues(1, 0, 3), nullptr);
    // The comparison is exact on purpose: adding 0.1 three times gives 0.30000000000000004.
    const auto tenths = numbers(Util::getEquidistantValues(0, 0.3, 4));
    EXPECT_EQ(tenths.back(), 0.3) << "the last value is `to` itself, not a sum of steps";
}

TEST(UtilEasingTest, CurvesStartAndEndWhereTheyShould) {
    using Ease = double (*)(double, double, double, double);
    // The arguments are elapsed time, start value, change and duration. At time 0 each curve gives
    // 10, and at the full duration 10 + 5.
    for (Ease ease : {&Util::linearEase, &Util::sinEaseIn, &Util::sinEaseOut, &Util::sinEaseInOut}) {
        EXPECT_NEAR(ease(0, 10, 5, 2), 10, 1e-12);
        EXPECT_NEAR(ease(2, 10, 5, 2), 15, 1e-12);
    }
    EXPECT_NEAR(Util::linearEase(1, 10, 5, 2), 12.5, 1e-12);
    // Halfway through, ease-in has covered about 0.29 of the change and ease-out about 0.71, so
    // swapping the two would be noticed.
    EXPECT_NEAR(Util::sinEaseIn(1, 0, 1, 2), 1 - std::cos(std::numbers::pi / 4), 1e-12);
    EXPECT_NEAR(Util::sinEaseOut(1, 0, 1, 2), std::sin(std::numbers::pi / 4), 1e-12);
    EXPECT_NEAR(Util::sinEaseInOut(1, 0, 1, 2), 0.5, 1e-12);
    // A quarter of the way in, the combined curve is at about 0.15, still behind the 0.25 of a
    // linear one; the midpoint alone could not tell them apart.
    EXPECT_NEAR(Util::sinEaseInOut(0.5, 0, 1, 2), (1 - std::cos(std::numbers::pi / 4)) / 2, 1e-12);
}

} // namespace
} // namespace tav::fw
