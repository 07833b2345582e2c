#pragma once
// Vector path geometry: lines, quadratic and cubic béziers in subpaths, with exact bounds and hit tests.
#include "platform/core/Geometry.h"

#include <cstdint>
#include <vector>

namespace tav {

/// How overlapping parts of a filled path decide what is inside.
enum class FillRule { NonZero, EvenOdd };

/// One drawing command. Move/Line use p1; Quad: p1 control, p2 end; Cubic: p1, p2 controls, p3 end.
struct PathCommand {
    enum class Kind { Move, Line, Quad, Cubic, Close };
    Kind kind = Kind::Move;
    Point p1{}, p2{}, p3{};
    friend bool operator==(const PathCommand&, const PathCommand&) = default;
};

/// A sequence of subpaths. The command list is kept well formed: it always starts with a Move, a drawing
/// command after a Close is preceded by a Move back to the closed subpath's start, and consecutive moves
/// collapse into one. A drawing command on an empty path starts the path at its first point (like cairo).
///
/// Bounds and the flattened polygons are cached lazily; any mutation drops them. The caches make the const
/// queries unsafe to call from several threads at once on a path whose caches are not built yet.
class VectorPath {
  public:
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void quadTo(double cx, double cy, double x, double y);
    void cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
    void close();

    /// A rectangle drawn from (x, y) along the top edge first (clockwise on a y-down screen).
    static VectorPath rect(double x, double y, double w, double h);
    /// An ellipse as four cubic arcs, starting at (cx + rx, cy), in the same direction as rect().
    static VectorPath ellipse(double cx, double cy, double rx, double ry);
    /// Adds the other path's subpaths after this one's; drawing then continues from the other path's state.
    void append(const VectorPath& other);
    /// Gives back the command list's spare room: for paths that are built once and kept (the clip library's).
    void shrinkToFit() { _commands.shrink_to_fit(); }

    const std::vector<PathCommand>& commands() const { return _commands; }
    bool empty() const { return _commands.empty(); }

    /// Tight bounds of the drawn geometry: curve extrema, not control points. A lone move adds nothing;
    /// a path with no geometry has the zero rectangle.
    Rect bounds() const;
    /// bounds() grown by width / 2 on every side: conservative for any join or cap but long miters.
    Rect strokeBounds(double width) const;

    /// The subpaths flattened to polylines (curve error below 0.1 unit). A subpath's closing edge is not
    /// repeated as a point. Subpaths made of a lone move are left out.
    const std::vector<std::vector<Point>>& polygons() const;

    /// A hash of the command list (cached like the bounds), so that renderers can key what they keep of a
    /// path without comparing whole paths first.
    std::uint64_t contentHash() const;

    /// Whether p is inside the fill; every subpath counts as closed. Points exactly on an edge may fall
    /// either way.
    bool fillContains(Point p, FillRule rule) const;
    /// Whether p is within width / 2 of the outline (closed subpaths include their closing edge).
    bool strokeContains(Point p, double width) const;

  private:
    // Before a drawing command: starts the path at `first` when empty, or moves back to the start of the
    // subpath a Close ended.
    void openSubpath(Point first);
    void invalidate();
    void buildBounds() const;
    void buildPolygons() const;

    std::vector<PathCommand> _commands;
    Point _subpathStart{};
    bool _afterClose = false;

    mutable bool _boundsValid = false;
    mutable Rect _bounds{};
    mutable bool _hasGeometry = false;

    mutable bool _hashValid = false;
    mutable std::uint64_t _hash = 0;

    mutable bool _polygonsValid = false;
    mutable std::vector<std::vector<Point>> _polygons;
    mutable std::vector<Rect> _polygonBounds; // per polygon, for cheap rejects
    mutable std::vector<char> _polygonClosed;
};

} // namespace tav
