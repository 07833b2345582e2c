// How changed boxes become the rectangles a frame redraws.
#include "platform/render/DamageRects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace tav {
namespace {

// Runs damageRects on small sets of boxes and compares the rectangles it gives with the expected
// ones, leaving order out. The limit of 400 wasted pixels decides the close and distant cases:
// joining the boxes 10 apart covers 1000 pixels for 800 changed, a waste of 200, while the pair
// 130 apart would waste 2600. Overlapping boxes are joined whatever the waste, as the 50 and 20
// pixel squares show with about 800.
TEST(DamageRects, JoinsWhatOverlapsOrLiesCloseAndKeepsDistantChangesApart) {
    struct Case {
        const char* name;
        std::vector<PixelBox> boxes;
        std::vector<PixelBox> expected; ///< in any order
    };
    // A 200 x 100 frame; joining may waste up to 400 pixels.
    const std::vector<Case> cases = {
        {"nothing", {}, {}},
        {"cut to the frame",
         {{-10, -10, 20, 20}, {190, 95, 260, 130}},
         {{0, 0, 20, 20}, {190, 95, 200, 100}}},
        {"wholly outside", {{300, 0, 310, 10}}, {}},
        {"overlapping", {{0, 0, 50, 50}, {40, 40, 60, 60}}, {{0, 0, 60, 60}}},
        {"side by side in the same rows, far apart",
         {{0, 10, 20, 30}, {150, 10, 170, 30}},
         {{0, 10, 20, 30}, {150, 10, 170, 30}}},
        {"close: joining costs less than a pass", {{0, 0, 20, 20}, {30, 0, 50, 20}}, {{0, 0, 50, 20}}},
        {"a join that makes a third worth joining",
         {{0, 0, 20, 20}, {100, 0, 120, 20}, {20, 0, 100, 20}},
         {{0, 0, 120, 20}}},
        {"a box inside another", {{10, 10, 90, 90}, {20, 20, 30, 30}}, {{10, 10, 90, 90}}},
    };
    // Compares all four edges, so two lists holding the same boxes sort into the same sequence.
    auto before = [](const PixelBox& a, const PixelBox& b) {
        return std::tie(a.y0, a.x0, a.y1, a.x1) < std::tie(b.y0, b.x0, b.y1, b.x1);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<PixelBox> got = damageRects(c.boxes, 200, 100, 400);
        std::vector<PixelBox> expected = c.expected;
        std::sort(got.begin(), got.end(), before);
        std::sort(expected.begin(), expected.end(), before);
        EXPECT_EQ(got, expected);
        // Checked apart from the expected lists, since an overlap would have pixels redrawn twice.
        for (std::size_t i = 0; i < got.size(); ++i)
            for (std::size_t j = i + 1; j < got.size(); ++j)
                EXPECT_FALSE(got[i].intersects(got[j])) << "rectangles overlap";
    }
}

} // namespace
} // namespace tav
