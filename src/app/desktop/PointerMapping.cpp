#include "app/desktop/PointerMapping.h"

namespace tav::app {

Point windowToStage(Point p, ViewSize window, ViewSize stage) {
    if (window.width <= 0 || window.height <= 0) return {0, 0};
    return {p.x * stage.width / window.width, p.y * stage.height / window.height};
}

Point touchToStage(double fx, double fy, ViewSize stage) {
    return {fx * stage.width, fy * stage.height};
}

} // namespace tav::app
