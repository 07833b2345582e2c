#pragma once
// Where the stage is shown in the window, and from window coordinates back to stage coordinates. This is
// the one place that lays the stage out in the window: the presentation and the pointer both ask here.
#include "platform/core/Geometry.h"

namespace tav::app {

struct ViewSize {
    double width = 0;
    double height = 0;
};

/// How the stage fills the window: stretched on each axis on its own (the game's own choice), or scaled
/// evenly to the largest size that fits, centred, with bars on the two sides left over (--keep-aspect).
enum class AspectMode { Stretch, Letterbox };

/// The rectangle of a view (the window, in mouse units or in pixels) that shows the stage.
struct StageArea {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    friend bool operator==(const StageArea&, const StageArea&) = default;
};

/// Where the stage is shown in `view`. An empty view or stage gives an empty area.
StageArea stageArea(ViewSize view, ViewSize stage, AspectMode mode);

/// The stage point shown at window point `p`. Points outside the stage's area (a bar, a drag past the
/// window's edge) map to points outside the stage. An empty window (minimised) maps every point to the
/// stage's origin.
Point windowToStage(Point p, ViewSize window, ViewSize stage, AspectMode mode = AspectMode::Stretch);

/// The stage point of a touch given as a fraction (0..1) of the window on each axis.
Point touchToStage(double fx, double fy, ViewSize window, ViewSize stage,
                   AspectMode mode = AspectMode::Stretch);

} // namespace tav::app
