#pragma once
// The cairo backend of the painter. cairo itself stays inside the .cpp file.
#include "platform/render/Painter.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace tav {

class BitmapData;

class SurfaceCache;

/// Paints into a BitmapData (premultiplied ARGB32), which must outlive the painter. Drawing happens only
/// between beginClip() and endClip(). Pieces of drawing are kept in `cache` (a cache of its own when
/// none is given), which painters of the same pictures may share.
class CairoPainter final : public Painter {
  public:
    explicit CairoPainter(BitmapData& target, std::shared_ptr<SurfaceCache> cache = nullptr);
    ~CairoPainter() override;
    CairoPainter(const CairoPainter&) = delete;
    CairoPainter& operator=(const CairoPainter&) = delete;

    /// Restricts drawing to `clip` (cut to the target); with a background (premultiplied ARGB) the clip is
    /// filled with it first.
    void beginClip(const PixelBox& clip, std::optional<std::uint32_t> backgroundArgb = std::nullopt);
    /// As beginClip, the clip then holding the pixels of `under` (a picture of the target's size).
    void beginClip(const PixelBox& clip, const BitmapData& under);
    void endClip();
    /// The whole target, in device pixels.
    PixelBox frameBox() const;
    SurfaceCache& cache() const;

    void setTransform(const Matrix& toDevice) override;
    void fillPath(const VectorPath& path, FillRule rule, const Paint& paint, double opacity) override;
    void strokePath(const VectorPath& path, const Stroke& stroke, double opacity) override;
    void drawText(const std::string& text, const TextStyle& style, double opacity) override;
    void drawBitmap(const BitmapData& bitmap, bool smoothing, double opacity) override;
    void drawPicture(const std::shared_ptr<const BitmapData>& picture, double opacity) override;
    /// Ends a frame: lets go of what was resampled for it alone.
    void endFrame();
    std::optional<PixelBox> opaqueFillBox(const VectorPath& path, FillRule rule, const Paint& paint) override;
    void beginLayer(const PixelBox& bounds, const PixelBox& whole) override;
    void applyGlow(const GlowFilter& glow, double blurScaleX, double blurScaleY) override;
    void beginMask() override;
    void endMask() override;
    void endLayer(double opacity) override;
    std::shared_ptr<const KeptLayer> endLayerKept(double opacity) override;
    void drawKeptLayer(const KeptLayer& layer, double opacity) override;

  private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace tav
