#pragma once
// Gradient paints evaluated by our own code, pixel by pixel.
//
// NOTE: pixman (under cairo) evaluates a gradient incrementally along each span it composites, and cairo
// fits the gradient's fixed-point transform around the centre of the area it composites; both depend on
// where the clip cuts the shape, so a gradient drawn under a band clip differs from the full picture by
// a level here and there. Here every pixel's colour is a function of its own device position only: the
// painter fills a box with it and composites that as an untransformed image, which pixman copies exactly.
#include "platform/core/Geometry.h"
#include "platform/display/Paint.h"
#include "platform/render/PixelBox.h"

#include <cstdint>

namespace tav {

/// Writes a gradient (its stops' alpha multiplied by `opacity`) as premultiplied ARGB32 into the device
/// pixels of `box`: row y of the box starts at pixels + (y - box.y0) * strideWords. `toDevice` places the
/// gradient's coordinates. False (nothing written) for a paint that is not a drawable gradient.
bool fillGradientPixels(std::uint32_t* pixels, int strideWords, const PixelBox& box, const Paint& paint,
                        const Matrix& toDevice, double opacity);

} // namespace tav
