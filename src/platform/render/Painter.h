#pragma once
// The narrow drawing interface the tree renderer paints through. Backends (cairo first) live behind it,
// so nothing above the renderer sees a graphics library.
#include "platform/core/Geometry.h"
#include "platform/display/Filters.h"
#include "platform/display/Paint.h"
#include "platform/display/Text.h"
#include "platform/display/VectorPath.h"
#include "platform/render/PixelBox.h"

#include <memory>
#include <optional>

namespace tav {

class BitmapData;

/// What a layer held when it ended, kept by the backend to be composited again without drawing it.
class KeptLayer {
  public:
    virtual ~KeptLayer() = default;
};

/// Draws into a picture in device pixels. Drawing calls use the transform last set. Layers nest: each
/// is an offscreen picture covering its bounds, composited onto what lies below when it ends.
class Painter {
  public:
    virtual ~Painter() = default;

    /// The transform from the coordinates of what is drawn next to device pixels.
    virtual void setTransform(const Matrix& toDevice) = 0;

    virtual void fillPath(const VectorPath& path, FillRule rule, const Paint& paint, double opacity) = 0;
    virtual void strokePath(const VectorPath& path, const Stroke& stroke, double opacity) = 0;
    /// Static text laid out in its style's box (lines broken at the box width), clipped to the box.
    virtual void drawText(const std::string& text, const TextStyle& style, double opacity) = 0;
    /// The bitmap at its natural size with its top-left corner at the origin.
    virtual void drawBitmap(const BitmapData& bitmap, bool smoothing, double opacity) = 0;
    /// As drawBitmap, smoothed, for pixels that never change (the painter may keep what it makes of them).
    virtual void drawPicture(const std::shared_ptr<const BitmapData>& picture, double opacity) = 0;

    /// The largest box of device pixels where a fill of the path with the paint (at full opacity, straight
    /// onto the picture) is opaque, so that it hides whatever was drawn there before; empty when none, and
    /// nothing when the backend cannot tell cheaply yet.
    virtual std::optional<PixelBox> opaqueFillBox(const VectorPath& path, FillRule rule,
                                                  const Paint& paint) = 0;

    /// Opens a transparent layer over `bounds` (device pixels); drawing goes into it, clipped to it.
    /// `whole` is what the layer covers when the whole picture is drawn (it holds `bounds`).
    virtual void beginLayer(const PixelBox& bounds, const PixelBox& whole) = 0;
    /// Applies a glow to what the open layer holds. Blur sizes are multiplied by the scales.
    virtual void applyGlow(const GlowFilter& glow, double blurScaleX, double blurScaleY) = 0;
    /// Between these two, fills and strokes only add coverage to the open layer's mask (paint is ignored):
    /// the layer is then shown only where the mask covers.
    virtual void beginMask() = 0;
    virtual void endMask() = 0;
    /// Composites the open layer, through its mask if it has one, at the given opacity.
    virtual void endLayer(double opacity) = 0;
    /// As endLayer for a layer without a mask, and hands back what it held (before the opacity), or null
    /// when it held nothing.
    virtual std::shared_ptr<const KeptLayer> endLayerKept(double opacity) = 0;
    /// Composites a kept layer where it was drawn, under the current clip, as endLayer composited it.
    virtual void drawKeptLayer(const KeptLayer& layer, double opacity) = 0;
};

} // namespace tav
