/*
 * Turns damaged boxes into full-width bands of rows, ordered from top to bottom.
 */
#include "platform/render/DamageBands.h"

#include <algorithm>

namespace tav {

std::vector<PixelBox> damageBands(const std::vector<PixelBox>& boxes, int width, int height, int gap) {
    const PixelBox frame{0, 0, width, height};
    std::vector<PixelBox> cut;
    cut.reserve(boxes.size());
    for (const PixelBox& b : boxes)
        if (PixelBox c = b.intersected(frame); !c.empty()) cut.push_back(c);
    std::sort(cut.begin(), cut.end(), [](const PixelBox& a, const PixelBox& b) { return a.y0 < b.y0; });
    std::vector<PixelBox> out;
    for (const PixelBox& b : cut) {
        // Boxes come sorted by top, so comparing with the last band is enough; with gap 4, rows
        // 0-10 and 14-20 join into 0-20.
        if (!out.empty() && b.y0 <= out.back().y1 + gap)
            out.back().y1 = std::max(out.back().y1, b.y1);
        else
            out.push_back({0, b.y0, width, b.y1});
    }
    return out;
}

} // namespace tav
