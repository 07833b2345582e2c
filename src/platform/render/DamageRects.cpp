#include "platform/render/DamageRects.h"

namespace tav {

namespace {
// Whether drawing the two as one rectangle is no dearer than drawing them apart, or they overlap.
bool worthJoining(const PixelBox& a, const PixelBox& b, long long passCost) {
    const long long overlap = a.intersected(b).area();
    if (overlap > 0) return true;
    return a.united(b).area() - a.area() - b.area() <= passCost;
}
} // namespace

std::vector<PixelBox> damageRects(const std::vector<PixelBox>& boxes, int width, int height,
                                  long long passCost) {
    const PixelBox frame{0, 0, width, height};
    std::vector<PixelBox> out;
    for (const PixelBox& box : boxes) {
        PixelBox b = box.intersected(frame);
        if (b.empty()) continue;
        // No two rectangles kept are worth joining; a grown one is checked against all of them again.
        for (std::size_t i = 0; i < out.size();) {
            if (worthJoining(out[i], b, passCost)) {
                b = b.united(out[i]);
                out[i] = out.back();
                out.pop_back();
                i = 0;
            } else {
                ++i;
            }
        }
        out.push_back(b);
    }
    return out;
}

} // namespace tav
