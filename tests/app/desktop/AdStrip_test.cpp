// The window layout with the banner strip, and where a point of that screen lands.
#include "app/desktop/AdStrip.h"

#include <gtest/gtest.h>

namespace tav::app {
namespace {

const ViewSize STAGE{800, 600};

TEST(AdStripTest, TheStripTakesItsShareOfTheWindowAndTheStageTheRest) {
    // The strip is 80 units beside a 600-unit stage, so the whole screen is 800 x 680. A 1600 x
    // 1360 window doubles it: the strip becomes 160 pixels high and the stage 1200.
    const AdStripLayout top = adStripLayout(1600, 1360, STAGE, 80, true);
    EXPECT_EQ(top.banner, (PixelRect{0, 0, 1600, 160}));
    EXPECT_EQ(top.stage, (PixelRect{0, 160, 1600, 1200}));
    const AdStripLayout bottom = adStripLayout(800, 680, STAGE, 80, false);
    EXPECT_EQ(bottom.stage, (PixelRect{0, 0, 800, 600}));
    EXPECT_EQ(bottom.banner, (PixelRect{0, 600, 800, 80}));
}

TEST(AdStripTest, ScreenPointsGoToTheStripOrTheStageInTheirOwnCoordinates) {
    struct Case {
        Point screen;
        bool onTop;
        bool inStrip;
        Point point;
    };
    // These points sit on both sides of the edge. With the strip on top, y = 79.5 is still the
    // strip and y = 80 is stage row 0; with it below, y = 600 is the first strip row.
    const Case cases[] = {
        {{10, 79.5}, true, true, {10, 79.5}},  {{10, 80}, true, false, {10, 0}},
        {{400, 680}, true, false, {400, 600}}, {{10, 599}, false, false, {10, 599}},
        {{10, 600}, false, true, {10, 0}},
    };
    for (const Case& c : cases) {
        const ScreenPoint at = splitScreenPoint(c.screen, STAGE, 80, c.onTop);
        EXPECT_EQ(at.inStrip, c.inStrip) << c.screen.x << "," << c.screen.y;
        EXPECT_EQ(at.point, c.point) << c.screen.x << "," << c.screen.y;
    }
}

} // namespace
} // namespace tav::app
