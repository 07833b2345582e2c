#pragma once
// Integer rectangles of device pixels, as half-open boxes [x0, x1) x [y0, y1).
#include "platform/core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace tav {

struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    int width() const { return std::max(0, x1 - x0); }
    int height() const { return std::max(0, y1 - y0); }
    long long area() const { return empty() ? 0 : static_cast<long long>(width()) * height(); }
    bool intersects(const PixelBox& o) const {
        return !empty() && !o.empty() && x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
    }
    PixelBox intersected(const PixelBox& o) const {
        PixelBox r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
        return r.empty() ? PixelBox{} : r;
    }
    /// The smallest box holding both; an empty box adds nothing.
    PixelBox united(const PixelBox& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
    PixelBox expanded(int dx, int dy) const {
        if (empty()) return {};
        return {x0 - dx, y0 - dy, x1 + dx, y1 + dy};
    }
    friend bool operator==(const PixelBox&, const PixelBox&) = default;

    /// The pixels a drawing inside `r` (device coordinates) can touch, with one pixel to spare for
    /// anti-aliasing. Coordinates are kept within a range where integer arithmetic cannot overflow.
    static PixelBox covering(const Rect& r) {
        if (!(r.width >= 0 && r.height >= 0)) return {};
        auto lo = [](double v) { return static_cast<int>(std::clamp(std::floor(v), -1e8, 1e8)) - 1; };
        auto hi = [](double v) { return static_cast<int>(std::clamp(std::ceil(v), -1e8, 1e8)) + 1; };
        return {lo(r.x), lo(r.y), hi(r.right()), hi(r.bottom())};
    }
};

} // namespace tav
