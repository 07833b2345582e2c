#pragma once
// The glow filter on premultiplied ARGB pixels: the alpha is box-blurred `quality` times, scaled by
// the strength, coloured, and put behind the picture (outer) or over its inside edges (inner).
#include "platform/display/Filters.h"

#include <cstdint>

namespace tav {

/// The box-blur radius in pixels for a blur size (the box is 2 * radius + 1 pixels wide).
int glowRadius(double blur, double scale);
/// Blur passes actually run for a quality setting (1..15).
int glowPasses(const GlowFilter& glow);

/// How far the glow of a picture can reach beyond it, per axis, in pixels.
struct GlowReach {
    int x = 0, y = 0;
};
GlowReach glowReach(const GlowFilter& glow, double scaleX, double scaleY);

/// Applies the glow in place. Pixels outside the buffer count as transparent, so the result on a pixel
/// depends only on the pixels within glowReach() of it: a buffer that covers that much around a region
/// gives exactly the same result on the region as a larger one.
void applyGlowToPixels(std::uint32_t* pixels, int width, int height, int strideWords, const GlowFilter& glow,
                       double scaleX, double scaleY);

} // namespace tav
