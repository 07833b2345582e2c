// Window and touch coordinates to stage coordinates with the stage stretched on each axis on its own.
#include "app/desktop/PointerMapping.h"

#include <gtest/gtest.h>

namespace tav::app {
namespace {

TEST(PointerMappingTest, StretchesEachAxisOnItsOwn) {
    const ViewSize stage{800, 600};
    const struct {
        Point window;
        ViewSize size;
        Point stagePoint;
    } cases[] = {
        {{0, 0}, {800, 600}, {0, 0}},
        {{400, 300}, {800, 600}, {400, 300}},
        {{100, 100}, {400, 300}, {200, 200}},   // half size
        {{1600, 150}, {1600, 300}, {800, 300}}, // wide window: x squeezed, y stretched
        {{50, 600}, {200, 1200}, {200, 300}},   // tall window
        {{-10, 700}, {800, 600}, {-10, 700}},   // outside the window (a drag past its edge)
        {{5, 5}, {0, 300}, {0, 0}},             // minimised
    };
    for (const auto& c : cases) {
        EXPECT_EQ(windowToStage(c.window, c.size, stage), c.stagePoint)
            << c.window.x << "," << c.window.y << " in " << c.size.width << "x" << c.size.height;
    }
    EXPECT_EQ(touchToStage(0.25, 0.5, stage), (Point{200, 300}));
    EXPECT_EQ(touchToStage(1, 1, stage), (Point{800, 600}));
}

} // namespace
} // namespace tav::app
