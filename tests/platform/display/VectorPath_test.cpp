/*
 * Builds paths from moves, lines, curves and closes, and checks what is derived from them: the
 * command list, bounds, flattened polygons and hit tests for fill and stroke. The building tests
 * fix how the list is kept well formed, which the geometry tests then rely on when they draw after
 * a close or append. Expected values come from formulas worked out by hand, and probe points lie
 * just inside and just outside an edge. Derived data is cached in the path, so one test queries,
 * changes the path and queries again.
 */
#include "platform/display/VectorPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace tav {
namespace {

using Kind = PathCommand::Kind;

void expectRectNear(const Rect& actual, const Rect& expected, double tolerance = 1e-9) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

// The first point becomes the move and the others lines. Closing adds a close command, not a
// repeated first point.
VectorPath polyline(std::initializer_list<Point> pts, bool closed) {
    VectorPath path;
    bool first = true;
    for (Point p : pts) {
        if (first)
            path.moveTo(p.x, p.y);
        else
            path.lineTo(p.x, p.y);
        first = false;
    }
    if (closed) path.close();
    return path;
}

// The bulging cubic: control points at y = -30, the curve itself peaks at y = -22.5 (t = 0.5).
VectorPath bulge(bool closed) {
    VectorPath path;
    path.moveTo(0, 0);
    // At t = 0.5 the two control points weigh 3/8 each, so y is 0.75 * -30 = -22.5, at x = 5.
    path.cubicTo(0, -30, 10, -30, 10, 0);
    if (closed) path.close();
    return path;
}

TEST(VectorPathBuilding, CommandListStaysWellFormed) {
    struct Case {
        std::string name;
        std::function<void(VectorPath&)> build;
        std::vector<PathCommand> expected;
    };
    // On an empty path a line has no start, so it leaves only a move to its end. A curve takes its
    // first control point as the start and is still drawn.
    const std::vector<Case> cases = {
        {"line on an empty path only moves", [](VectorPath& p) { p.lineTo(3, 4); }, {{Kind::Move, {3, 4}}}},
        {"curve on an empty path starts at its first control",
         [](VectorPath& p) { p.cubicTo(1, 2, 3, 4, 5, 6); },
         {{Kind::Move, {1, 2}}, {Kind::Cubic, {1, 2}, {3, 4}, {5, 6}}}},
        {"consecutive moves collapse",
         [](VectorPath& p) {
             p.moveTo(1, 1);
             p.moveTo(2, 2);
             p.lineTo(3, 3);
         },
         {{Kind::Move, {2, 2}}, {Kind::Line, {3, 3}}}},
        {"drawing after close restarts at the subpath start",
         [](VectorPath& p) {
             p.moveTo(1, 1);
             p.lineTo(5, 1);
             p.close();
             // The close returned the current point to (1, 1), so the curve needs a move to there
             // put in front of it.
             p.quadTo(7, 7, 9, 9);
         },
         {{Kind::Move, {1, 1}},
          {Kind::Line, {5, 1}},
          {Kind::Close},
          {Kind::Move, {1, 1}},
          {Kind::Quad, {7, 7}, {9, 9}}}},
        {"close on an empty path or twice is ignored",
         [](VectorPath& p) {
             p.close();
             p.moveTo(0, 0);
             p.lineTo(1, 0);
             p.close();
             p.close();
         },
         {{Kind::Move, {0, 0}}, {Kind::Line, {1, 0}}, {Kind::Close}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VectorPath path;
        c.build(path);
        // Compared exactly, because the builder stores the coordinates it is given without
        // computing on them.
        EXPECT_EQ(path.commands(), c.expected);
    }
}

TEST(VectorPathBuilding, AppendJoinsSubpathsAndContinuesFromTheAppendedState) {
    VectorPath path = polyline({{0, 0}, {5, 0}}, false);
    path.moveTo(100, 100); // a dangling move is dropped by the append
    path.append(polyline({{20, 20}, {30, 20}, {30, 30}}, true));
    // The appended subpath was closed, so drawing goes on from its start: a move to (20, 20) is
    // inserted before the line.
    path.lineTo(40, 40);

    const std::vector<PathCommand> expected = {
        {Kind::Move, {0, 0}},   {Kind::Line, {5, 0}}, {Kind::Move, {20, 20}}, {Kind::Line, {30, 20}},
        {Kind::Line, {30, 30}}, {Kind::Close},        {Kind::Move, {20, 20}}, {Kind::Line, {40, 40}},
    };
    EXPECT_EQ(path.commands(), expected);

    VectorPath twice = VectorPath::rect(0, 0, 1, 1);
    // Source and target are the same list here. Copying from it while it grows could read moved
    // storage or never end; the result must be the five commands of the rectangle twice.
    twice.append(twice);
    ASSERT_EQ(twice.commands().size(), 10u);
    const auto& cmds = twice.commands();
    EXPECT_TRUE(std::equal(cmds.begin(), cmds.begin() + 5, cmds.begin() + 5));
}

TEST(VectorPathBounds, CurvesUseTheirExtremaNotTheirControlPoints) {
    struct Case {
        std::string name;
        std::function<void(VectorPath&)> build;
        Rect expected;
    };
    // The x of the second case is 30t(1 - t)(1 - 2t). Its extrema lie where 1 - 2t is 1/sqrt(3) or
    // its negative; there t(1 - t) is 1/6, which gives 5/sqrt(3) = 2.89 to either side.
    const double s = 5 / std::sqrt(3.0);
    const std::vector<Case> cases = {
        {"cubic bulging past its end points", [](VectorPath& p) { p = bulge(false); }, {0, -22.5, 10, 22.5}},
        {"cubic with two extrema on one axis",
         [](VectorPath& p) {
             p.moveTo(0, 0);
             p.cubicTo(10, 0, -10, 10, 0, 10);
         },
         {-s, 0, 2 * s, 10}},
        {"cubic whose derivative is linear on one axis",
         [](VectorPath& p) {
             p.moveTo(0, 0);
             // In y the squared term of the derivative cancels out, leaving 30(1 - 2t). Solving it
             // as a quadratic would divide by zero; the root t = 0.5 gives 0.75 * 10 = 7.5.
             p.cubicTo(0, 10, 10, 10, 10, 0);
         },
         {0, 0, 10, 7.5}},
        {"quad",
         [](VectorPath& p) {
             p.moveTo(0, 0);
             // The curve reaches half the height of its control point, 5 of 10.
             p.quadTo(5, 10, 10, 0);
         },
         {0, 0, 10, 5}},
        {"ellipse", [](VectorPath& p) { p = VectorPath::ellipse(5, 5, 4, 2); }, {1, 3, 8, 4}},
        {"trailing move adds nothing",
         [](VectorPath& p) {
             p = VectorPath::rect(0, 0, 1, 1);
             p.moveTo(50, 50);
         },
         {0, 0, 1, 1}},
        {"a lone move has no geometry", [](VectorPath& p) { p.moveTo(50, 50); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VectorPath path;
        c.build(path);
        expectRectNear(path.bounds(), c.expected);
    }
}

TEST(VectorPathBounds, StrokeBoundsGrowByHalfTheWidth) {
    VectorPath line = polyline({{0, 0}, {10, 0}}, false);
    // Width 4 adds 2 on each side: x runs from -2 to 12, and the flat line gets a height of 4.
    expectRectNear(line.strokeBounds(4), {-2, -2, 14, 4});
    // An empty path must give an empty rectangle, not one grown around the origin.
    EXPECT_EQ(VectorPath().strokeBounds(4), Rect{});
}

TEST(VectorPathBounds, MutationsRefreshTheCaches) {
    VectorPath path = VectorPath::rect(0, 0, 10, 10);
    // These queries come before the append so that cached results exist; if the append left them
    // in place, the checks below would still see the lone square.
    EXPECT_FALSE(path.fillContains({25, 5}, FillRule::NonZero));
    EXPECT_FALSE(path.strokeContains({30, 5}, 1));
    EXPECT_EQ(path.polygons().size(), 1u);

    path.append(polyline({{20, 0}, {30, 0}, {30, 10}}, true));
    expectRectNear(path.bounds(), {0, 0, 30, 10});
    EXPECT_EQ(path.polygons().size(), 2u);
    EXPECT_TRUE(path.fillContains({25, 5}, FillRule::NonZero));
    EXPECT_TRUE(path.strokeContains({30, 5}, 1));

    path.lineTo(0, 40); // restarts at (20, 0)
    EXPECT_EQ(path.bounds().bottom(), 40);
    // (10, 20) is the middle of the new line from (20, 0) to (0, 40).
    EXPECT_TRUE(path.strokeContains({10, 20}, 1));
}

TEST(VectorPathFlatten, KeepsChordsWithinTheToleranceWithoutOversampling) {
    // x is linear in t, so each polygon point's parameter is x / 1000.
    VectorPath path;
    path.moveTo(0, 0);
    // Control points at one and two thirds of the width make x exactly 1000t. In y, 3 * 600 * t(1
    // - t) * ((1 - t) - t) gives the formula below.
    path.cubicTo(1000.0 / 3, 600, 2000.0 / 3, -600, 1000, 0);
    auto curveY = [](double t) { return 1800 * t * (1 - t) * (1 - 2 * t); };

    ASSERT_EQ(path.polygons().size(), 1u);
    const std::vector<Point>& pts = path.polygons()[0];
    // The upper limit catches flattening that meets the tolerance merely by cutting the curve very
    // finely.
    EXPECT_LT(pts.size(), 400u);
    for (std::size_t i = 1; i < pts.size(); ++i) {
        Point a = pts[i - 1], b = pts[i];
        // Strictly growing x rules out repeated points, so the chord length divided by below is
        // not zero.
        ASSERT_LT(a.x, b.x);
        // The mean of the two parameters a.x / 1000 and b.x / 1000, so the curve is tested halfway
        // between the chord's ends.
        double t = (a.x + b.x) / 2000;
        Point mid{1000 * t, curveY(t)};
        // distance from the curve's midpoint to the chord's line
        double dx = b.x - a.x, dy = b.y - a.y;
        // The cross product of the chord and the vector to the curve point, divided by the chord's
        // length, is the distance to the line.
        double distance = std::abs(dx * (mid.y - a.y) - dy * (mid.x - a.x)) / std::hypot(dx, dy);
        ASSERT_LT(distance, 0.1) << "chord " << i;
    }
}

TEST(VectorPathFlatten, LeavesOutLoneMovesAndKeepsClosedPoints) {
    VectorPath path = polyline({{0, 0}, {10, 0}}, true);
    path.moveTo(5, 5);
    path.close();
    path.moveTo(9, 9);
    // The closed line does not repeat its first point. The move to (5, 5) counts because it was
    // closed, while the trailing move to (9, 9) leaves no polygon.
    const std::vector<std::vector<Point>> expected = {{{0, 0}, {10, 0}}, {{5, 5}}};
    EXPECT_EQ(path.polygons(), expected);
    EXPECT_TRUE(path.strokeContains({5.5, 5}, 2)); // the closed point strokes as a dot
}

// One probe point with the answer expected under each rule, so a case can show where the two
// differ.
struct FillCase {
    Point p;
    bool nonZero;
    bool evenOdd;
};

void expectFill(const VectorPath& path, const std::vector<FillCase>& cases) {
    for (const FillCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "point (" << c.p.x << ", " << c.p.y << ")");
        EXPECT_EQ(path.fillContains(c.p, FillRule::NonZero), c.nonZero);
        EXPECT_EQ(path.fillContains(c.p, FillRule::EvenOdd), c.evenOdd);
    }
}

TEST(VectorPathFill, ConcaveShape) {
    // A "C": the mouth (20, 15) is inside the bounds but outside the shape.
    VectorPath c =
        polyline({{0, 0}, {30, 0}, {30, 10}, {10, 10}, {10, 20}, {30, 20}, {30, 30}, {0, 30}}, true);
    // (20, 15) and (29, 15) have two edges to their left, at x = 0 and x = 10, an even number and
    // opposite in direction, so both rules call them outside.
    expectFill(c, {{{5, 15}, true, true},
                   {{20, 5}, true, true},
                   {{20, 25}, true, true},
                   {{20, 15}, false, false},
                   {{29, 15}, false, false},
                   {{35, 15}, false, false}});
}

TEST(VectorPathFill, RingWithAHoleUnderBothRules) {
    struct Case {
        bool holeReversed;
        bool holeFilledNonZero;
    };
    // In the hole the windings add up to 0 when it is drawn in reverse and to 2 when drawn the
    // same way, so only the non-zero rule changes its answer. Even-odd counts two outlines in both
    // cases and leaves the hole empty.
    for (Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.holeReversed ? "hole drawn in reverse" : "hole drawn the same way");
        VectorPath ring = VectorPath::rect(0, 0, 30, 30);
        if (c.holeReversed)
            ring.append(polyline({{10, 10}, {10, 20}, {20, 20}, {20, 10}}, true));
        else
            ring.append(VectorPath::rect(10, 10, 10, 10));
        expectFill(ring, {{{15, 15}, c.holeFilledNonZero, false},
                          {{5, 5}, true, true},
                          {{25, 15}, true, true},
                          {{35, 15}, false, false}});
    }
}

TEST(VectorPathFill, SelfIntersectingStarDiffersByRule) {
    VectorPath star;
    for (int i = 0; i < 5; ++i) {
        // Each step turns by 144 degrees and so skips a corner, going round the centre twice. The
        // winding there is 2: filled under non-zero, empty under even-odd. The tip at (0, 90) is
        // wound once and filled under both.
        double a = std::numbers::pi / 2 + i * 4 * std::numbers::pi / 5;
        if (i == 0)
            star.moveTo(100 * std::cos(a), 100 * std::sin(a));
        else
            star.lineTo(100 * std::cos(a), 100 * std::sin(a));
    }
    star.close();
    expectFill(star, {{{0, 0}, true, false}, {{0, 90}, true, true}, {{60, 60}, false, false}});
}

TEST(VectorPathFill, CurvedAndOpenSubpaths) {
    // At x = 0.5 the curve is at about y = -10.5, so -9 is inside and -20 is not, though both lie
    // within the bounds.
    expectFill(bulge(true), {{{5, -22}, true, true},
                             {{0.5, -9}, true, true},
                             {{5, -23}, false, false},
                             {{0.5, -20}, false, false}}); // inside the bounds, outside the curve
    // an open subpath fills as if closed
    expectFill(polyline({{0, 0}, {10, 0}, {0, 10}}, false), {{{2, 2}, true, true}, {{6, 6}, false, false}});

    const VectorPath oval = VectorPath::ellipse(0, 0, 100, 50);
    // For (70, 35) the ellipse equation gives 0.49 + 0.49 = 0.98, just inside; for (72, 36) it
    // gives 1.04, just outside.
    expectFill(oval, {{{99, 0}, true, true},
                      {{101, 0}, false, false},
                      {{0, -49}, true, true},
                      {{70, 35}, true, true},
                      {{72, 36}, false, false}});
}

struct StrokeCase {
    Point p;
    bool hit;
};

// The width is the whole stroke, so a point is hit up to half of it away from the path.
void expectStroke(const VectorPath& path, double width, const std::vector<StrokeCase>& cases) {
    for (const StrokeCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "point (" << c.p.x << ", " << c.p.y << ")");
        EXPECT_EQ(path.strokeContains(c.p, width), c.hit);
    }
}

TEST(VectorPathStroke, OpenAndClosedPolylines) {
    // These hold for both paths at width 2, a reach of 1. At the corner (10, 0), the point (10.7,
    // -0.7) is 0.99 away and hit, while (10.8, -0.8) is 1.13 away and missed; a square corner
    // would hit both.
    const std::vector<StrokeCase> common = {
        {{5, 0.9}, true},    {{5, -0.9}, true},    {{5, 1.1}, false},     {{10.9, 5}, true},
        {{11.1, 5}, false},  {{-0.9, 0}, true},    {{-1.1, 0}, false},    {{10, 10.9}, true},
        {{10, 11.1}, false}, {{10.7, -0.7}, true}, {{10.8, -0.8}, false}, // round outside the corner
    };
    VectorPath open = polyline({{0, 0}, {10, 0}, {10, 10}}, false);
    VectorPath closed = polyline({{0, 0}, {10, 0}, {10, 10}}, true);
    {
        SCOPED_TRACE("open");
        expectStroke(open, 2, common);
        expectStroke(open, 2, {{{5, 5}, false}, {{4.5, 5.5}, false}});
    }
    {
        SCOPED_TRACE("closed");
        expectStroke(closed, 2, common);
        // Only the closed path has the edge from (10, 10) back to (0, 0). (4.5, 5.5) is 0.71 from
        // it and (4, 6) is 1.41.
        expectStroke(closed, 2, {{{5, 5}, true}, {{4.5, 5.5}, true}, {{4, 6}, false}});
    }
    // A width that is zero, negative or not a number hits nothing, even for a point lying on the
    // line.
    for (double width : {0.0, -2.0, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_FALSE(open.strokeContains({5, 0}, width)) << "width " << width;
}

TEST(VectorPathStroke, FollowsCurvesAndRestartsAfterClose) {
    expectStroke(bulge(false), 0.5, {{{5, -22.5}, true}, {{5, -21.5}, false}, {{5, -23.5}, false}});

    VectorPath path = polyline({{0, 0}, {10, 0}, {10, 10}}, true);
    path.lineTo(0, 20); // from (0, 0), not from (10, 10)
    // (5, 15) is the middle of a line from (10, 10) to (0, 20), so a hit there would mean that the
    // close had not moved the current point back.
    expectStroke(path, 1, {{{0, 15}, true}, {{5, 15}, false}});
}

} // namespace
} // namespace tav
