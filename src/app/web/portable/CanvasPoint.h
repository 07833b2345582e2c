#pragma once
// From a pointer event's page coordinates to the stage point under it. The canvas shows the stage
// stretched over its CSS box (the window's fit), and the box may have moved or changed size since the
// last event (a resize, a phone turned), so every event is mapped through the box as it is then.
#include "app/desktop/PointerMapping.h"
#include "platform/core/Geometry.h"

namespace tav::app::web {

/// The canvas's box in CSS pixels, as getBoundingClientRect() gives it.
struct CssBox {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

/// The stage point shown at `client` (CSS pixels, the event's clientX and clientY). Points off the canvas
/// map to points off the stage; an empty box (the canvas hidden) maps everything to the stage's origin.
Point canvasToStage(Point client, const CssBox& box, ViewSize stage);

} // namespace tav::app::web
