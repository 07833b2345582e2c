#pragma once
// Small building blocks for renderer tests: shapes, pixels, pictures of a tree.
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/io/Picture.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace tav::test {

inline std::shared_ptr<Shape> filledShape(VectorPath path, Paint fill,
                                          std::optional<Stroke> stroke = std::nullopt) {
    auto s = std::make_shared<Shape>();
    s->addGraphic(ShapeGraphic{std::move(path), std::move(fill), FillRule::NonZero, std::move(stroke)});
    return s;
}

inline std::shared_ptr<Shape> rectShape(double x, double y, double w, double h, Paint fill) {
    return filledShape(VectorPath::rect(x, y, w, h), std::move(fill));
}

inline std::shared_ptr<Container> group(std::initializer_list<std::shared_ptr<DisplayObject>> children) {
    auto c = std::make_shared<Container>();
    for (const auto& ch : children)
        c->addChild(ch);
    return c;
}

struct Rgba {
    int a, r, g, b;
};
inline Rgba channels(std::uint32_t p) {
    return {int(p >> 24), int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)};
}

/// Whether two premultiplied pixels are within `tolerance` on every channel.
inline bool near(std::uint32_t p, std::uint32_t q, int tolerance = 2) {
    Rgba a = channels(p), b = channels(q);
    return std::abs(a.a - b.a) <= tolerance && std::abs(a.r - b.r) <= tolerance &&
           std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline constexpr std::uint32_t WHITE = 0xFFFFFFFF;
inline constexpr std::uint32_t RED = 0xFFFF0000;
inline constexpr std::uint32_t BLUE = 0xFF0000FF;

/// The object drawn in its own coordinates into a white picture.
inline BitmapData picture(DisplayObject& root, int w = 100, int h = 100) {
    return drawObjectToBitmap(root, w, h, WHITE);
}

/// How many pixels differ between two pictures of the same size (every pixel when sizes differ).
inline long long differingPixels(const BitmapData& a, const BitmapData& b) {
    if (a.width() != b.width() || a.height() != b.height())
        return static_cast<long long>(a.width()) * a.height();
    long long n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

} // namespace tav::test
