#pragma once
// From window coordinates to stage coordinates when the stage is stretched to the window on each axis.
#include "platform/core/Geometry.h"

namespace tav::app {

struct ViewSize {
    double width = 0;
    double height = 0;
};

/// The stage point shown at window point `p`, the stage filling the window on each axis on its own.
/// An empty window (minimised) maps every point to the stage's origin.
Point windowToStage(Point p, ViewSize window, ViewSize stage);

/// The stage point of a touch given as a fraction (0..1) of the window on each axis.
Point touchToStage(double fx, double fy, ViewSize stage);

} // namespace tav::app
