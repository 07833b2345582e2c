/*
 * Builds well-formed lists of path commands and answers geometric questions about them: exact
 * bounds, a content hash, and hit tests on fill and outline. Edits to the list go through
 * invalidate(), and each cached result is rebuilt on its next use. Bounds come from the curves'
 * own extrema, while hit tests work on polylines that buildPolygons() samples from the curves.
 * Both tests reject by the whole path's box first, then by each polygon's box, and only then look
 * at edges. _hasGeometry is written together with the bounds, so it may be read only after
 * bounds() has run.
 */
#include "platform/display/VectorPath.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace tav {

namespace {

constexpr double kFlattenTolerance = 0.1;
// Limits the points one curve can add; a curve big enough to reach this is flattened more coarsely
// than the tolerance asks.
constexpr int kMaxCurveSteps = 1024;

using Kind = PathCommand::Kind;

Point lerpQuad(Point p0, Point p1, Point p2, double t) {
    double u = 1 - t;
    double a = u * u, b = 2 * u * t, c = t * t;
    return {a * p0.x + b * p1.x + c * p2.x, a * p0.y + b * p1.y + c * p2.y};
}

Point lerpCubic(Point p0, Point p1, Point p2, Point p3, double t) {
    double u = 1 - t;
    double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    return {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y};
}

double secondDifference(Point a, Point b, Point c) {
    return std::hypot(a.x - 2 * b.x + c.x, a.y - 2 * b.y + c.y);
}

// Uniform steps over t keep the chord error below h^2/8 * max|B''|; `factor` folds in the curve's degree.
int curveSteps(double secondDiff, double factor) {
    double n = std::ceil(std::sqrt(factor * secondDiff / kFlattenTolerance));
    if (!(n >= 1)) return 1; // also catches NaN from non-finite input
    // The limit is compared as a double, before the cast, because a huge or infinite n does not
    // fit an int.
    return n >= kMaxCurveSteps ? kMaxCurveSteps : static_cast<int>(n);
}

int quadSteps(Point p0, Point p1, Point p2) {
    // A quad's second derivative is twice this difference, and 2/8 gives the factor 0.25. For
    // (0,0), (50,100), (100,0) the difference is 200, so sqrt(0.25 * 200 / 0.1) = 22.4 rounds up
    // to 23 steps.
    return curveSteps(secondDifference(p0, p1, p2), 0.25);
}

int cubicSteps(Point p0, Point p1, Point p2, Point p3) {
    // A cubic's second derivative is at most six times the larger difference, hence 6/8 = 0.75.
    return curveSteps(std::max(secondDifference(p0, p1, p2), secondDifference(p1, p2, p3)), 0.75);
}

// Roots in (0, 1) of a t^2 + b t + c, using the cancellation-free form so a near-zero `a` stays accurate.
template <typename F> void forEachUnitRoot(double a, double b, double c, F&& f) {
    auto visit = [&](double t) {
        if (t > 0 && t < 1) f(t);
    };
    if (a == 0) {
        if (b != 0) visit(-c / b);
        return;
    }
    double disc = b * b - 4 * a * c;
    if (disc < 0) return;
    // Giving the root the sign of b means two like-signed numbers are added, so no digits cancel.
    // With a = 1, b = -1, c = 0.1875, disc is 0.25 and q is 0.75, giving the roots 0.75 and 0.1875
    // / 0.75 = 0.25.
    double q = -0.5 * (b + std::copysign(std::sqrt(disc), b));
    if (q == 0) return; // double root at t = 0: an end point, already counted
    visit(q / a);
    visit(c / q);
}

void addQuadExtrema(BoundsBuilder& bb, Point p0, Point p1, Point p2) {
    auto axis = [&](double a0, double a1, double a2) {
        double den = a0 - 2 * a1 + a2;
        // The axis is linear in t here, so its extremes are the end points, which buildBounds()
        // adds itself.
        if (den == 0) return;
        // For 0, 10, 0 this is -10 / -20 = 0.5, where the curve reaches 5: the box stops there,
        // not at the control point's 10.
        double t = (a0 - a1) / den;
        if (t > 0 && t < 1) bb.add(lerpQuad(p0, p1, p2, t));
    };
    axis(p0.x, p1.x, p2.x);
    axis(p0.y, p1.y, p2.y);
}

void addCubicExtrema(BoundsBuilder& bb, Point p0, Point p1, Point p2, Point p3) {
    // B'(t) / 3 = (d0 - 2 d1 + d2) t^2 + 2 (d1 - d0) t + d0 with d_i the control polygon's edges.
    auto axis = [&](double a0, double a1, double a2, double a3) {
        double d0 = a1 - a0, d1 = a2 - a1, d2 = a3 - a2;
        // For 0, 10, 10, 0 the edges are 10, 0, -10, so the quadratic term vanishes and the linear
        // branch finds t = 0.5, where the curve reaches 7.5.
        forEachUnitRoot(d0 - 2 * d1 + d2, 2 * (d1 - d0), d0,
                        [&](double t) { bb.add(lerpCubic(p0, p1, p2, p3, t)); });
    };
    axis(p0.x, p1.x, p2.x, p3.x);
    axis(p0.y, p1.y, p2.y, p3.y);
}

Rect grown(const Rect& r, double by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

double distanceSquaredToSegment(Point p, Point a, Point b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double px = p.x - a.x, py = p.y - a.y;
    double len2 = dx * dx + dy * dy;
    if (len2 > 0) {
        // Clamping makes points beyond an end measure to that end. For p (5,3) and the segment
        // (0,0)-(4,0), t = 20/16 becomes 1 and the result is 1 + 9 = 10. A zero-length segment
        // skips this and measures to a.
        double t = std::clamp((px * dx + py * dy) / len2, 0.0, 1.0);
        px -= t * dx;
        py -= t * dy;
    }
    return px * px + py * py;
}

// Winding number of the implicitly closed polygon around p: upward edges with p on their left count +1,
// downward edges with p on their right count -1.
int windingNumber(const std::vector<Point>& pts, Point p) {
    int winding = 0;
    // Starting from the last point makes the closing edge the first one tested; pts must not be
    // empty.
    Point a = pts.back();
    for (const Point& b : pts) {
        double side = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
        // One end is tested with <= and the other with >, so a vertex level with p is not counted
        // for both of its edges, and horizontal edges never count.
        if (a.y <= p.y) {
            if (b.y > p.y && side > 0) ++winding;
        } else if (b.y <= p.y && side < 0) {
            --winding;
        }
        a = b;
    }
    return winding;
}

} // namespace

void VectorPath::invalidate() {
    _boundsValid = false;
    _hashValid = false;
    _polygonsValid = false;
}

std::uint64_t VectorPath::contentHash() const {
    if (_hashValid) return _hash;
    // FNV-1a over each command's kind and coordinate bits.
    std::uint64_t h = 14695981039346656037ull;
    auto mix = [&h](std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= (v >> (i * 8)) & 0xFF;
            h *= 1099511628211ull;
        }
    };
    // Each command feeds 56 bytes, its unused points included, so the hash needs no separators
    // between commands.
    for (const PathCommand& c : _commands) {
        mix(static_cast<std::uint64_t>(c.kind));
        for (const Point& p : {c.p1, c.p2, c.p3}) {
            mix(std::bit_cast<std::uint64_t>(p.x));
            mix(std::bit_cast<std::uint64_t>(p.y));
        }
    }
    _hash = h;
    _hashValid = true;
    return h;
}

void VectorPath::moveTo(double x, double y) {
    invalidate();
    PathCommand move{Kind::Move, {x, y}};
    // Overwriting a pending Move keeps two moves from ever standing side by side.
    if (!_commands.empty() && _commands.back().kind == Kind::Move)
        _commands.back() = move;
    else
        _commands.push_back(move);
    _subpathStart = {x, y};
    _afterClose = false;
}

void VectorPath::openSubpath(Point first) {
    if (_commands.empty()) {
        moveTo(first.x, first.y);
    } else if (_afterClose) {
        // After "M0,0 L10,0 Z", a line to (5,5) is stored as M0,0 L5,5. _subpathStart already
        // holds this point and needs no update.
        _commands.push_back({Kind::Move, _subpathStart});
        _afterClose = false;
    }
}

void VectorPath::lineTo(double x, double y) {
    if (_commands.empty()) {
        // The first point only places the pen, so no zero-length line is stored; quadTo() and
        // cubicTo() in the same state start at their first control point and still add the curve.
        moveTo(x, y);
        return;
    }
    invalidate();
    openSubpath({x, y});
    _commands.push_back({Kind::Line, {x, y}});
}

void VectorPath::quadTo(double cx, double cy, double x, double y) {
    invalidate();
    openSubpath({cx, cy});
    _commands.push_back({Kind::Quad, {cx, cy}, {x, y}});
}

void VectorPath::cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    invalidate();
    openSubpath({c1x, c1y});
    _commands.push_back({Kind::Cubic, {c1x, c1y}, {c2x, c2y}, {x, y}});
}

void VectorPath::close() {
    // A repeated close adds nothing, but closing right after a Move is kept and makes a
    // single-point subpath.
    if (_commands.empty() || _commands.back().kind == Kind::Close) return;
    invalidate();
    _commands.push_back({Kind::Close});
    _afterClose = true;
}

VectorPath VectorPath::rect(double x, double y, double w, double h) {
    VectorPath path;
    path.moveTo(x, y);
    path.lineTo(x + w, y);
    path.lineTo(x + w, y + h);
    path.lineTo(x, y + h);
    path.close();
    return path;
}

VectorPath VectorPath::ellipse(double cx, double cy, double rx, double ry) {
    // 4/3 (sqrt 2 - 1): the control distance that makes a cubic match a quarter circle at its midpoint.
    constexpr double kappa = 0.55228474983079339840;
    // Control points sit this far along the tangents: a radius of 100 gives about 55.23.
    double kx = kappa * rx, ky = kappa * ry;
    VectorPath path;
    path.moveTo(cx + rx, cy);
    path.cubicTo(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
    path.cubicTo(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
    path.cubicTo(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
    path.cubicTo(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
    path.close();
    return path;
}

void VectorPath::append(const VectorPath& other) {
    if (other._commands.empty()) return;
    invalidate();
    // Copy first: `other` may be this path.
    std::vector<PathCommand> added = other._commands;
    Point start = other._subpathStart;
    bool afterClose = other._afterClose;
    // `other` begins with its own Move, so a trailing one here would break the rule against
    // consecutive moves.
    if (!_commands.empty() && _commands.back().kind == Kind::Move) _commands.pop_back();
    _commands.insert(_commands.end(), added.begin(), added.end());
    _subpathStart = start;
    _afterClose = afterClose;
}

void VectorPath::buildBounds() const {
    BoundsBuilder bb;
    Point current{}, start{};
    for (const PathCommand& cmd : _commands) {
        switch (cmd.kind) {
        case Kind::Move:
            // Nothing is added yet: a Move's point enters the bounds only when a later command
            // draws from it or closes on it.
            current = start = cmd.p1;
            break;
        case Kind::Line:
            bb.add(current);
            bb.add(cmd.p1);
            current = cmd.p1;
            break;
        case Kind::Quad:
            bb.add(current);
            bb.add(cmd.p2);
            addQuadExtrema(bb, current, cmd.p1, cmd.p2);
            current = cmd.p2;
            break;
        case Kind::Cubic:
            bb.add(current);
            bb.add(cmd.p3);
            addCubicExtrema(bb, current, cmd.p1, cmd.p2, cmd.p3);
            current = cmd.p3;
            break;
        case Kind::Close:
            bb.add(current);
            bb.add(start);
            current = start;
            break;
        }
    }
    // Tells a path without geometry from a real one whose bounds happen to be the zero rectangle.
    _hasGeometry = bb.any();
    _bounds = bb.rect();
    _boundsValid = true;
}

Rect VectorPath::bounds() const {
    if (!_boundsValid) buildBounds();
    return _bounds;
}

Rect VectorPath::strokeBounds(double width) const {
    Rect b = bounds();
    // Without this, an empty path would grow into a stroke-wide box around the origin.
    if (!_hasGeometry) return b;
    return grown(b, std::abs(width) / 2);
}

void VectorPath::buildPolygons() const {
    _polygons.clear();
    _polygonBounds.clear();
    _polygonClosed.clear();

    // The builder guarantees every subpath opens with a Move, so `poly` always has its first point.
    std::vector<Point> poly;
    bool hasSegment = false;
    Point current{};
    // Stores the pending subpath and resets for the next one. The three vectors are pushed
    // together because the hit tests read them by the same index.
    auto finish = [&](bool closed) {
        if (hasSegment && !poly.empty()) {
            BoundsBuilder bb;
            for (const Point& p : poly)
                bb.add(p);
            _polygonBounds.push_back(bb.rect());
            _polygonClosed.push_back(closed ? 1 : 0);
            _polygons.push_back(std::move(poly));
        }
        poly.clear();
        hasSegment = false;
    };

    for (const PathCommand& cmd : _commands) {
        switch (cmd.kind) {
        case Kind::Move:
            finish(false);
            current = cmd.p1;
            poly.push_back(current);
            break;
        case Kind::Line:
            hasSegment = true;
            poly.push_back(cmd.p1);
            current = cmd.p1;
            break;
        case Kind::Quad: {
            hasSegment = true;
            int n = quadSteps(current, cmd.p1, cmd.p2);
            // The start point is already in `poly`, and the end is pushed as given rather than
            // computed, so neighbouring segments meet exactly.
            for (int i = 1; i < n; ++i)
                poly.push_back(lerpQuad(current, cmd.p1, cmd.p2, double(i) / n));
            poly.push_back(cmd.p2);
            current = cmd.p2;
            break;
        }
        case Kind::Cubic: {
            hasSegment = true;
            int n = cubicSteps(current, cmd.p1, cmd.p2, cmd.p3);
            for (int i = 1; i < n; ++i)
                poly.push_back(lerpCubic(current, cmd.p1, cmd.p2, cmd.p3, double(i) / n));
            poly.push_back(cmd.p3);
            current = cmd.p3;
            break;
        }
        case Kind::Close:
            if (!poly.empty()) {
                // Set even without a drawing command, so that "M p Z" survives as a one-point
                // polygon.
                hasSegment = true;
                finish(true);
            }
            break;
        }
    }
    // Stores a last subpath that was left open.
    finish(false);
    _polygonsValid = true;
}

const std::vector<std::vector<Point>>& VectorPath::polygons() const {
    if (!_polygonsValid) buildPolygons();
    return _polygons;
}

bool VectorPath::fillContains(Point p, FillRule rule) const {
    // bounds() has to come first in this condition, since it brings _hasGeometry up to date.
    if (!bounds().contains(p) || !_hasGeometry) return false;
    const auto& polys = polygons();
    int winding = 0;
    for (std::size_t i = 0; i < polys.size(); ++i) {
        // A closed polygon winds zero times around any point outside its box.
        if (!_polygonBounds[i].contains(p)) continue;
        // Windings add up across subpaths, so an inner outline drawn the opposite way gives 1 - 1
        // = 0 and cuts a hole under NonZero.
        winding += windingNumber(polys[i], p);
    }
    return rule == FillRule::NonZero ? winding != 0 : (winding & 1) != 0;
}

bool VectorPath::strokeContains(Point p, double width) const {
    // Written as a negation so that a NaN width is refused along with zero and negative ones.
    if (!(width > 0)) return false;
    if (!strokeBounds(width).contains(p) || !_hasGeometry) return false;
    double half = width / 2;
    double limit = half * half;
    const auto& polys = polygons();
    for (std::size_t i = 0; i < polys.size(); ++i) {
        if (!grown(_polygonBounds[i], half).contains(p)) continue;
        const std::vector<Point>& pts = polys[i];
        // Closed polygons include their closing edge; a lone closed point ("M p Z") is tested as a dot.
        if (_polygonClosed[i] && distanceSquaredToSegment(p, pts.back(), pts.front()) <= limit) return true;
        // Open polylines get no edge from last to first. Pure distance makes ends and joins round:
        // a width of 10 reaches 5 units past an open end.
        for (std::size_t j = 1; j < pts.size(); ++j)
            if (distanceSquaredToSegment(p, pts[j - 1], pts[j]) <= limit) return true;
    }
    return false;
}

} // namespace tav
