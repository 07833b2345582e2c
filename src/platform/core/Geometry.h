#pragma once
// Plain 2D value types shared by the whole runtime: points, rectangles and affine matrices.
#include <algorithm>
#include <cmath>

namespace tav {

struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

/// An axis-aligned rectangle. A rectangle with zero width and height is "empty" for unions.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool contains(Point p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom(); }
    bool intersects(const Rect& o) const {
        return !isEmpty() && !o.isEmpty() && x < o.right() && o.x < right() && y < o.bottom() &&
               o.y < bottom();
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

/// Accumulates points and rectangles into their bounding box.
class BoundsBuilder {
  public:
    void add(Point p) {
        _minX = std::min(_minX, p.x);
        _minY = std::min(_minY, p.y);
        _maxX = std::max(_maxX, p.x);
        _maxY = std::max(_maxY, p.y);
        _any = true;
    }
    void add(const Rect& r) {
        if (r.width < 0 || r.height < 0) return;
        add(Point{r.x, r.y});
        add(Point{r.right(), r.bottom()});
    }
    bool any() const { return _any; }
    Rect rect() const { return _any ? Rect{_minX, _minY, _maxX - _minX, _maxY - _minY} : Rect{}; }

  private:
    double _minX = HUGE_VAL, _minY = HUGE_VAL, _maxX = -HUGE_VAL, _maxY = -HUGE_VAL;
    bool _any = false;
};

/// Affine transform [a c tx; b d ty; 0 0 1], applied to column vectors: x' = a*x + c*y + tx.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Point applyVector(Point p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }

    /// The transform that applies `inner` first, then this one.
    Matrix operator*(const Matrix& inner) const {
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    double determinant() const { return a * d - b * c; }
    bool invertible() const { return std::abs(determinant()) > 1e-12; }
    /// Finite and invertible: a transform that places something somewhere on the picture.
    bool usable() const {
        return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d) &&
               std::isfinite(tx) && std::isfinite(ty) && invertible();
    }
    /// The inverse; a singular matrix (scale 0) inverts to a matrix that sends everything to the origin.
    Matrix inverted() const {
        double det = determinant();
        if (std::abs(det) <= 1e-12) return {0, 0, 0, 0, 0, 0};
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
    /// Bounding box of a rectangle after this transform.
    Rect applyRect(const Rect& r) const {
        BoundsBuilder bb;
        bb.add(apply({r.x, r.y}));
        bb.add(apply({r.right(), r.y}));
        bb.add(apply({r.x, r.bottom()}));
        bb.add(apply({r.right(), r.bottom()}));
        return bb.rect();
    }
    friend bool operator==(const Matrix&, const Matrix&) = default;
};

} // namespace tav
