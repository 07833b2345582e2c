/*
 * Makes the point relative to the box's corner, then leaves the scaling to the desktop's
 * windowToStage.
 */
#include "app/web/portable/CanvasPoint.h"

namespace tav::app::web {

Point canvasToStage(Point client, const CssBox& box, ViewSize stage) {
    return windowToStage({client.x - box.left, client.y - box.top}, {box.width, box.height}, stage,
                         AspectMode::Stretch);
}

} // namespace tav::app::web
