#pragma once
// The rows of the stage's frame that go to the canvas. The renderer reports the rectangles it redrew;
// the canvas is sent whole rows, as few bands of them as cover those rectangles, converted from the
// renderer's premultiplied ARGB words to the canvas's RGBA bytes.
#include "platform/display/Bitmap.h"
#include "platform/render/StageRenderer.h"

#include <cstdint>
#include <vector>

namespace tav::app::web {

/// Rows `top` to `bottom` (exclusive) of the frame.
struct RowBand {
    int top = 0;
    int bottom = 0;
    friend bool operator==(const RowBand&, const RowBand&) = default;
};

/// The bands of rows that hold the rectangles, clipped to a frame `height` rows high, top first; bands
/// that overlap or touch are one band.
std::vector<RowBand> changedRows(const std::vector<PixelRect>& rects, int height);

/// Converts the rows of `band` of `frame` to straight RGBA into `rgba`, which holds the whole frame
/// (width x height x 4 bytes) at the same place.
void copyRowsAsRgba(const BitmapData& frame, RowBand band, std::uint8_t* rgba);

} // namespace tav::app::web
