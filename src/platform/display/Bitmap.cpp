/*
 * Stores pixels in one row-by-row array and lets a display object show them through a shared
 * pointer. Bounds and hit tests both come from the data's size, so a Bitmap without data adds no
 * bounds and is never hit.
 */
#include "platform/display/Bitmap.h"

#include <algorithm>

namespace tav {

// Negative sizes become 0. The pixel count reads the clamped members, which works because they are
// declared before _pixels.
BitmapData::BitmapData(int width, int height, std::uint32_t fillValue)
    : _width(std::max(0, width)), _height(std::max(0, height)),
      _pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), fillValue) {}

std::uint32_t BitmapData::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return 0;
    // Row first, then column: in a picture 4 wide, (1, 2) is index 2 * 4 + 1 = 9.
    return _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
                   static_cast<std::size_t>(x)];
}

void BitmapData::setPixel(int x, int y, std::uint32_t argb) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)] =
        argb;
}

void BitmapData::fill(std::uint32_t argb) {
    std::fill(_pixels.begin(), _pixels.end(), argb);
}

void Bitmap::setBitmapData(std::shared_ptr<BitmapData> data) {
    replaceDrawnField(_data, std::move(data));
}

void Bitmap::setSmoothing(bool v) {
    setDrawnField(_smoothing, v);
}

void Bitmap::collectBounds(BoundsBuilder& bounds, const Matrix& toTarget, BoundsKind kind) const {
    (void)kind;
    if (_data) bounds.add(toTarget.applyRect({0, 0, double(_data->width()), double(_data->height())}));
}

bool Bitmap::shapeContains(Point local) const {
    // Only the rectangle counts, not pixel alpha; its right and bottom edges are inside.
    return _data && Rect{0, 0, double(_data->width()), double(_data->height())}.contains(local);
}

} // namespace tav
