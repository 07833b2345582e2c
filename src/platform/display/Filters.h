#pragma once
// Filters applied to a display object's picture.
#include <cstdint>
#include <variant>

namespace tav {

/// A glow around (or, with `inner`, inside) the object's shape. `quality` is the number of blur passes;
/// `knockout` draws the glow only, without the object.
struct GlowFilter {
    std::uint32_t color = 0xFF0000;
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    int quality = 1;
    bool inner = false;
    bool knockout = false;
    friend bool operator==(const GlowFilter&, const GlowFilter&) = default;
};

using Filter = std::variant<GlowFilter>;

} // namespace tav
