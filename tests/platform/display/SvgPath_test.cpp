/*
 * Parses SVG path strings and compares the commands, bounds and error texts that come out. One
 * test ties absolute commands to direct builder calls; the table of compact forms then compares
 * parser output with parser output and so rests on that test. Arcs are checked by geometry,
 * through hit tests and bounds, because they turn into cubic curves. The error cases fix the exact
 * message and offset, and what is kept of a path that breaks off.
 */
#include "platform/display/SvgPath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace tav {
namespace {

using Kind = PathCommand::Kind;

// Compares command by command within a tolerance, since relative and reflected points are computed
// and may differ in the last bits. The size check must come first and end the helper, or the loop
// could index past the shorter list.
void expectSamePath(const VectorPath& actual, const VectorPath& expected, double tolerance = 1e-9) {
    const auto& a = actual.commands();
    const auto& e = expected.commands();
    ASSERT_EQ(a.size(), e.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "command " << i);
        EXPECT_EQ(a[i].kind, e[i].kind);
        // All three points are compared whatever the kind, so points a command does not use must
        // match as well.
        for (auto member : {&PathCommand::p1, &PathCommand::p2, &PathCommand::p3}) {
            EXPECT_NEAR((a[i].*member).x, (e[i].*member).x, tolerance);
            EXPECT_NEAR((a[i].*member).y, (e[i].*member).y, tolerance);
        }
    }
}

// Uses EXPECT because the ASSERT macros cannot be used in a function that returns a value. After a
// failure the caller still gets whatever part of the path was read.
VectorPath parsed(std::string_view d) {
    SvgPathResult result = parseSvgPath(d);
    EXPECT_TRUE(result.ok()) << d << ": " << result.error;
    return std::move(result.path);
}

TEST(SvgPathParse, AbsoluteCommandsMapToBuilderCalls) {
    VectorPath expected;
    expected.moveTo(1, 2);
    expected.lineTo(3, 4);
    expected.lineTo(5, 4); // H5
    expected.lineTo(5, 6); // V6
    expected.cubicTo(7, 8, 9, 10, 11, 12);
    expected.quadTo(13, 14, 15, 16);
    expected.close();
    expected.moveTo(20, 20);
    expected.lineTo(21, 20);
    expectSamePath(parsed("M1 2 L3 4 H5 V6 C7 8 9 10 11 12 Q13 14 15 16 Z M20 20 L21 20"), expected);
}

// Each input must parse to the same path as its plainly written, absolute equivalent.
TEST(SvgPathParse, CompactRelativeAndReflectedFormsMatchTheirExpansion) {
    struct Case {
        const char* compact;
        const char* expanded;
    };
    // The reflected points can be checked by hand. In the first S case the current point is (10,
    // 0) and the last control (10, 10), giving 2 * (10, 0) - (10, 10) = (10, -10). For T, (5, 10)
    // about (10, 0) gives (15, -10), and that computed control about (20, 0) gives (25, 10). In
    // "1.5e1-.5e1-0" each minus sign starts a new number: 15, -5, 0.
    const Case cases[] = {
        // implicit repeats: extra pairs after a move are lines
        {"M0 0 10 0 10 10", "M0 0 L10 0 L10 10"},
        {"m1 1 2 2 3 3", "M1 1 L3 3 L6 6"},
        {"M0 0 L1 1 2 2 H5 6 V7 8", "M0 0 L1 1 L2 2 L5 2 L6 2 L6 7 L6 8"},
        // number syntax and separators
        {"M.5.5L-1-2", "M0.5 0.5 L-1 -2"},
        {"M1e-3,2E+1 L+3.,1.5e1-.5e1-0", "M0.001 20 L3 15 L-5 0"},
        {"  M\t1\n2\r\fL 3 , 4  ", "M1 2 L3 4"},
        // relative commands, including after a close (relative to the subpath start)
        {"M10 10 l5 0 h5 v5 c1 1 2 2 3 3 q1 0 1 1 z m2 2 l1 0",
         "M10 10 L15 10 L20 10 L20 15 C21 16 22 17 23 18 Q24 18 24 19 Z M12 12 L13 12"},
        {"M5 5 L10 5 L10 10 Z l1 1", "M5 5 L10 5 L10 10 Z M5 5 L6 6"},
        // S reflects the previous cubic's second control, otherwise starts at the current point
        {"M0 0 C0 10 10 10 10 0 S20 -10 20 0", "M0 0 C0 10 10 10 10 0 C10 -10 20 -10 20 0"},
        {"M0 0 C0 10 10 10 10 0 s10 -10 10 0 10 10 10 0",
         "M0 0 C0 10 10 10 10 0 C10 -10 20 -10 20 0 C20 10 30 10 30 0"},
        {"M0 0 L10 0 S20 10 20 0", "M0 0 L10 0 C10 0 20 10 20 0"},
        {"M0 0 Q5 5 10 0 S20 10 20 0", "M0 0 Q5 5 10 0 C10 0 20 10 20 0"},
        // T reflects the previous quad's control (computed ones too), otherwise uses the current point
        {"M0 0 Q5 10 10 0 T20 0 T30 0", "M0 0 Q5 10 10 0 Q15 -10 20 0 Q25 10 30 0"},
        {"M0 0 q5 10 10 0 t10 0", "M0 0 Q5 10 10 0 Q15 -10 20 0"},
        {"M0 0 C0 10 10 10 10 0 T20 0", "M0 0 C0 10 10 10 10 0 Q10 0 20 0"},
        {"M0 0 T10 0 T20 0", "M0 0 Q0 0 10 0 Q20 0 20 0"},
        // arcs: flags without separators, relative end points, negative radii
        {"M0 0a1 1 0 00 1 1", "M0 0 A1 1 0 0 0 1 1"},
        {"M0 0a1 1 0 011 1", "M0 0 A1 1 0 0 1 1 1"},
        {"M0 0A5,5,0,1,1,10,0", "M0 0 A5 5 0 1 1 10 0"},
        {"M10 10 a5 5 0 0 1 10 0", "M10 10 A5 5 0 0 1 20 10"},
        {"M0 0A-5-5 0 0 1 10 0", "M0 0A5 5 0 0 1 10 0"},
        {"M0 0 A0 5 0 0 1 10 10", "M0 0 L10 10"},  // zero radius draws a line
        {"M0 0 A5 5 0 0 1 0 0 L1 1", "M0 0 L1 1"}, // an arc ending where it starts draws nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.compact);
        expectSamePath(parsed(c.compact), parsed(c.expanded));
    }
}

TEST(SvgPathArc, FullCircleFromTwoArcs) {
    const double r = 100;
    VectorPath circle = parsed("M-100 0 A100 100 0 0 0 100 0 A100 100 0 0 0 -100 0 Z");
    for (const PathCommand& cmd : circle.commands()) {
        if (cmd.kind == Kind::Close) continue;
        // An arc has to arrive as cubics, whose end point is p3, while a move keeps its point in
        // p1.
        ASSERT_TRUE(cmd.kind == Kind::Move || cmd.kind == Kind::Cubic);
        Point end = cmd.kind == Kind::Move ? cmd.p1 : cmd.p3;
        EXPECT_NEAR(std::hypot(end.x, end.y), r, 1e-9);
    }
    // 48 steps of 7.5 degrees go once round. Points 1 % inside and outside the radius leave room
    // for the small error of the curve approximation.
    for (int i = 0; i < 48; ++i) {
        double a = i * std::numbers::pi / 24;
        SCOPED_TRACE(::testing::Message() << "angle " << i * 7.5);
        Point onCircle{r * std::cos(a), r * std::sin(a)};
        EXPECT_TRUE(circle.fillContains({0.99 * onCircle.x, 0.99 * onCircle.y}, FillRule::NonZero));
        EXPECT_FALSE(circle.fillContains({1.01 * onCircle.x, 1.01 * onCircle.y}, FillRule::NonZero));
    }
    Rect b = circle.bounds();
    EXPECT_NEAR(b.x, -r, 0.05);
    EXPECT_NEAR(b.y, -r, 0.05);
    EXPECT_NEAR(b.right(), r, 0.05);
    EXPECT_NEAR(b.bottom(), r, 0.05);
}

TEST(SvgPathArc, FlagsRotationAndRadiusScalingPickTheRightEllipse) {
    // From (0, 0) to (10, 0) with radius 10 the centres are at (5, +-8.66); sweep 1 runs clockwise on screen.
    const double h = std::sqrt(75.0);
    struct Case {
        const char* d;
        Rect expected;
    };
    // Here h is the distance from the chord to either centre, sqrt(10 * 10 - 5 * 5) = 8.66. The
    // short arc rises 10 - h = 1.34 above the chord and the long one 10 + h = 18.66. The long arc
    // also passes the full width of the circle, from x = 5 - 10 to 5 + 10.
    const Case cases[] = {
        {"M0 0 A10 10 0 0 1 10 0", {0, -(10 - h), 10, 10 - h}},
        {"M0 0 A10 10 0 0 0 10 0", {0, 0, 10, 10 - h}},
        {"M0 0 A10 10 0 1 1 10 0", {-5, -(10 + h), 20, 10 + h}},
        {"M0 0 A10 10 0 1 0 10 0", {-5, 0, 20, 10 + h}},
        // radius too small: scaled up to a half circle of radius 5
        {"M0 0 A1 1 0 0 1 10 0", {0, -5, 10, 5}},
        // a 20 x 10 ellipse turned upright spans the vertical chord exactly; unturned it is scaled by 2
        {"M0 0 A20 10 90 0 1 0 40", {0, 0, 10, 40}},
        {"M0 0 A20 10 0 0 1 0 40", {0, 0, 40, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        Rect b = parsed(c.d).bounds();
        // cubic arcs stray from the true ellipse by under 0.03 % of the radius
        EXPECT_NEAR(b.x, c.expected.x, 0.02);
        EXPECT_NEAR(b.y, c.expected.y, 0.02);
        EXPECT_NEAR(b.width, c.expected.width, 0.02);
        EXPECT_NEAR(b.height, c.expected.height, 0.02);
    }
}

TEST(SvgPathErrors, ReportTheOffsetAndWhatWasExpected) {
    struct Case {
        const char* d;
        const char* error;
    };
    // Offsets count from 0 and point at the character that could not be used, or at the end of the
    // text if it ran out: "M1 2 L3" gives 7. One comma may separate numbers, so in "L3,,4" the
    // second one, at 8, is at fault. A number out of range is reported at its first character
    // instead.
    const Case cases[] = {
        {"", "empty path data"},
        {" \t\n ", "empty path data"},
        {"L1 2", "bad path data at offset 0: expected a moveto (M or m)"},
        {"  x", "bad path data at offset 2: expected a moveto (M or m)"},
        {"M1", "bad path data at offset 2: expected a number"},
        {"M,1 2", "bad path data at offset 1: expected a number"},
        {"M-", "bad path data at offset 1: expected a number"},
        {"M1 2 L3", "bad path data at offset 7: expected a number"},
        {"M1 2 L3,,4", "bad path data at offset 8: expected a number"},
        {"M1 2,L3 4", "bad path data at offset 5: expected a number"},
        {"M1 2 X3 4", "bad path data at offset 5: expected a command"},
        {"M1 2 Z 3", "bad path data at offset 7: expected a command"},
        {"M0 0 A1 1 0 2 0 1 1", "bad path data at offset 12: expected a flag (0 or 1)"},
        {"M1e 2", "bad path data at offset 3: expected exponent digits"},
        {"M1e+", "bad path data at offset 4: expected exponent digits"},
        {"M1e999 0", "bad path data at offset 1: number out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        SvgPathResult result = parseSvgPath(c.d);
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.error, c.error);
    }
}

TEST(SvgPathErrors, KeepThePathUpToTheFaultAndReadUnderflowAsZero) {
    // Both complete lines, the implicit one included, survive; only the last L without numbers is
    // lost.
    SvgPathResult partial = parseSvgPath("M0 0 L10 0 20 0 L");
    EXPECT_EQ(partial.error, "bad path data at offset 17: expected a number");
    expectSamePath(partial.path, parsed("M0 0 L10 0 L20 0"));

    // 1e-400 is too small for a double and reads as 0, whereas a number too large is an error.
    expectSamePath(parsed("M1e-400 2"), parsed("M0 2"));
}

} // namespace
} // namespace tav
