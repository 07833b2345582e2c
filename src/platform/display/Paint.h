#pragma once
// How a vector path is filled and stroked: solid colours and linear or radial gradients.
#include "platform/core/Geometry.h"

#include <cstdint>
#include <variant>
#include <vector>

namespace tav {

/// A colour as 0xRRGGBB plus an alpha in [0, 1].
struct Color {
    std::uint32_t rgb = 0;
    double alpha = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

struct GradientStop {
    double offset = 0; ///< 0..1 along the gradient
    Color color;
    friend bool operator==(const GradientStop&, const GradientStop&) = default;
};

enum class GradientSpread { Pad, Reflect, Repeat };

/// A linear gradient from `from` to `to`, in the shape's own coordinates.
struct LinearGradient {
    Point from;
    Point to;
    std::vector<GradientStop> stops;
    GradientSpread spread = GradientSpread::Pad;
    friend bool operator==(const LinearGradient&, const LinearGradient&) = default;
};

/// A radial gradient around `center` with `radius`; `focus` moves the 0 offset off-centre.
struct RadialGradient {
    Point center;
    double radius = 0;
    Point focus;
    std::vector<GradientStop> stops;
    GradientSpread spread = GradientSpread::Pad;
    friend bool operator==(const RadialGradient&, const RadialGradient&) = default;
};

struct NoPaint {
    friend bool operator==(const NoPaint&, const NoPaint&) = default;
};

using Paint = std::variant<NoPaint, Color, LinearGradient, RadialGradient>;

inline bool isPainted(const Paint& p) {
    return !std::holds_alternative<NoPaint>(p);
}

enum class LineCap { Butt, Round, Square };
enum class LineJoin { Miter, Round, Bevel };

struct Stroke {
    Paint paint;
    double width = 1;
    LineCap cap = LineCap::Round;
    LineJoin join = LineJoin::Round;
    double miterLimit = 4;
    friend bool operator==(const Stroke&, const Stroke&) = default;
};

} // namespace tav
