#pragma once
// Pixel pictures: the pixel data and the display object that shows it.
#include "platform/display/DisplayObject.h"

#include <cstdint>

namespace tav {

/// Pixels as premultiplied 32-bit ARGB, row after row, `width` pixels a row.
class BitmapData {
  public:
    BitmapData(int width, int height, std::uint32_t fill = 0);
    int width() const { return _width; }
    int height() const { return _height; }
    std::uint32_t pixel(int x, int y) const;
    void setPixel(int x, int y, std::uint32_t argb);
    void fill(std::uint32_t argb);
    std::uint32_t* data() { return _pixels.data(); }
    const std::uint32_t* data() const { return _pixels.data(); }
    /// Bytes from one row to the next.
    int stride() const { return _width * 4; }

  private:
    int _width;
    int _height;
    std::vector<std::uint32_t> _pixels;
};

/// A leaf display object showing a BitmapData at its natural size.
class Bitmap : public DisplayObject {
    TAV_CLASS(Bitmap, DisplayObject, "platform.display")

  public:
    RenderKind renderKind() const override { return RenderKind::Bitmap; }
    Bitmap() = default;
    explicit Bitmap(std::shared_ptr<BitmapData> data) : _data(std::move(data)) {}

    const std::shared_ptr<BitmapData>& bitmapData() const { return _data; }
    void setBitmapData(std::shared_ptr<BitmapData> data);
    bool smoothing() const { return _smoothing; }
    void setSmoothing(bool v);

    void collectBounds(BoundsBuilder& bounds, const Matrix& toTarget, BoundsKind kind) const override;
    bool shapeContains(Point local) const override;

  private:
    std::shared_ptr<BitmapData> _data;
    bool _smoothing = false;
};

} // namespace tav
