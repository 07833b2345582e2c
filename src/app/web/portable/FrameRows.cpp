/*
 * Reduces redrawn rectangles to separate bands of whole rows and converts a band's pixels for the
 * canvas. Bands are in frame rows throughout, so the same numbers locate the source words and the
 * target bytes.
 */
#include "app/web/portable/FrameRows.h"

#include <algorithm>

namespace tav::app::web {

std::vector<RowBand> changedRows(const std::vector<PixelRect>& rects, int height) {
    std::vector<RowBand> bands;
    for (const PixelRect& r : rects) {
        const int top = std::max(r.y, 0);
        const int bottom = std::min(r.y + r.height, height);
        if (r.width > 0 && top < bottom) bands.push_back({top, bottom});
    }
    // Sorted by top, a band can only join the last merged one. Rows 0-10, 10-20 and 30-40 become
    // 0-20 and 30-40; the larger bottom is kept because a band may lie wholly inside the one
    // before.
    std::sort(bands.begin(), bands.end(), [](const RowBand& a, const RowBand& b) { return a.top < b.top; });
    std::vector<RowBand> merged;
    for (const RowBand& b : bands) {
        if (!merged.empty() && b.top <= merged.back().bottom)
            merged.back().bottom = std::max(merged.back().bottom, b.bottom);
        else
            merged.push_back(b);
    }
    return merged;
}

void copyRowsAsRgba(const BitmapData& frame, RowBand band, std::uint8_t* rgba) {
    const int width = frame.width();
    // Rows are taken to follow one another without padding, which lets one loop run over the whole
    // band.
    const std::uint32_t* from = frame.data() + static_cast<std::size_t>(band.top) * width;
    std::uint8_t* to = rgba + static_cast<std::size_t>(band.top) * width * 4;
    const std::size_t count = static_cast<std::size_t>(band.bottom - band.top) * width;
    for (std::size_t i = 0; i < count; ++i, to += 4) {
        const std::uint32_t p = from[i];
        const std::uint32_t a = p >> 24;
        std::uint32_t r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
        // The stage is opaque; anything else is taken back from premultiplied, rounded.
        if (a != 255 && a != 0) {
            // Half of alpha is added to round: with alpha 128, a stored 64 gives (16320 + 64) /
            // 128 = 128. Alpha 0 is left out above, as it would divide by zero.
            r = (r * 255 + a / 2) / a;
            g = (g * 255 + a / 2) / a;
            b = (b * 255 + a / 2) / a;
        }
        to[0] = static_cast<std::uint8_t>(r);
        to[1] = static_cast<std::uint8_t>(g);
        to[2] = static_cast<std::uint8_t>(b);
        to[3] = static_cast<std::uint8_t>(a);
    }
}

} // namespace tav::app::web
