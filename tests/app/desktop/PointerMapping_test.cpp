// Where the stage is shown in the window, stretched or letterboxed, and window and touch coordinates back
// to stage coordinates.
#include "app/desktop/PointerMapping.h"

#include <gtest/gtest.h>

namespace tav::app {
namespace {

const ViewSize STAGE{800, 600};

TEST(PointerMappingTest, StretchesEachAxisOnItsOwn) {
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
        EXPECT_EQ(windowToStage(c.window, c.size, STAGE), c.stagePoint)
            << c.window.x << "," << c.window.y << " in " << c.size.width << "x" << c.size.height;
    }
    EXPECT_EQ(touchToStage(0.25, 0.5, {400, 300}, STAGE), (Point{200, 300}));
    EXPECT_EQ(touchToStage(1, 1, {1600, 300}, STAGE), (Point{800, 600}));
}

TEST(PointerMappingTest, LetterboxingKeepsTheStagesShapeCentredInTheWindow) {
    const struct {
        ViewSize window;
        StageArea area;
    } cases[] = {
        {{800, 600}, {0, 0, 800, 600}},    // the stage's own shape: no bars
        {{1600, 600}, {400, 0, 800, 600}}, // wide: bars left and right
        {{800, 1200}, {0, 300, 800, 600}}, // tall: bars above and below
        {{400, 600}, {0, 150, 400, 300}},  // narrow and small
        {{1000, 200}, {1000.0 / 2 - 400.0 / 3, 0, 800.0 / 3, 200}},
        {{0, 600}, {}}, // minimised
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.width << "x" << c.window.height);
        const StageArea area = stageArea(c.window, STAGE, AspectMode::Letterbox);
        EXPECT_DOUBLE_EQ(area.x, c.area.x);
        EXPECT_DOUBLE_EQ(area.y, c.area.y);
        EXPECT_DOUBLE_EQ(area.width, c.area.width);
        EXPECT_DOUBLE_EQ(area.height, c.area.height);
        if (area.width <= 0) continue;
        // The area's corners are the stage's corners, and its middle the stage's middle.
        const auto toStage = [&](double x, double y) {
            return windowToStage({x, y}, c.window, STAGE, AspectMode::Letterbox);
        };
        EXPECT_EQ(toStage(area.x, area.y), (Point{0, 0}));
        const Point far = toStage(area.x + area.width, area.y + area.height);
        EXPECT_DOUBLE_EQ(far.x, 800);
        EXPECT_DOUBLE_EQ(far.y, 600);
        const Point middle = toStage(c.window.width / 2, c.window.height / 2);
        EXPECT_DOUBLE_EQ(middle.x, 400);
        EXPECT_DOUBLE_EQ(middle.y, 300);
    }
    // A point in a bar lies off the stage, where nothing can be hit.
    EXPECT_LT(windowToStage({100, 300}, {1600, 600}, STAGE, AspectMode::Letterbox).x, 0);
    EXPECT_EQ(touchToStage(0.5, 0.5, {1600, 600}, STAGE, AspectMode::Letterbox), (Point{400, 300}));
    EXPECT_EQ(touchToStage(0.25, 0, {1600, 600}, STAGE, AspectMode::Letterbox), (Point{0, 0}));
}

} // namespace
} // namespace tav::app
