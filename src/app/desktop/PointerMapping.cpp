/*
 * Lays the stage out as a rectangle of the window and inverts that layout for points. Touches are
 * first scaled to window units, then take the same path as the mouse.
 */
#include "app/desktop/PointerMapping.h"

#include <algorithm>

namespace tav::app {

StageArea stageArea(ViewSize view, ViewSize stage, AspectMode mode) {
    if (view.width <= 0 || view.height <= 0 || stage.width <= 0 || stage.height <= 0) return {};
    if (mode == AspectMode::Stretch) return {0, 0, view.width, view.height};
    // The smaller ratio fits both axes: an 800x600 stage in a 1000x600 window gives min(1.25, 1) =
    // 1, so the area is 800x600 starting at x = 100.
    const double scale = std::min(view.width / stage.width, view.height / stage.height);
    const double width = stage.width * scale;
    const double height = stage.height * scale;
    return {(view.width - width) / 2, (view.height - height) / 2, width, height};
}

Point windowToStage(Point p, ViewSize window, ViewSize stage, AspectMode mode) {
    const StageArea area = stageArea(window, stage, mode);
    if (area.width <= 0 || area.height <= 0) return {0, 0};
    // No clamping: in that layout window x = 50 gives stage x = -50, inside the left bar.
    return {(p.x - area.x) * stage.width / area.width, (p.y - area.y) * stage.height / area.height};
}

Point touchToStage(double fx, double fy, ViewSize window, ViewSize stage, AspectMode mode) {
    // Without a window size a touch can only be read as a fraction of the stage.
    if (window.width <= 0 || window.height <= 0) return {fx * stage.width, fy * stage.height};
    return windowToStage({fx * window.width, fy * window.height}, window, stage, mode);
}

} // namespace tav::app
