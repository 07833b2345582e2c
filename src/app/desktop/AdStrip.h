#pragma once
// The window layout of a run with house ads: a strip kept for the banner on one edge, as phone layouts that
// keep banner space do, and the stage in the rest, so the banner never covers a game control. Pure.
#include "app/desktop/PointerMapping.h"
#include "platform/render/StageRenderer.h"

namespace tav::app {

struct AdStripLayout {
    PixelRect banner; ///< the strip
    PixelRect stage;  ///< the rest of the window
};

/// The split of a window of `width` x `height` (any unit) whose screen is the stage plus a strip
/// `stripHeight` stage units high on the top (or the bottom) edge, each part stretched like the stage.
AdStripLayout adStripLayout(int width, int height, ViewSize stage, double stripHeight, bool stripOnTop);

/// Where a point of that screen (stage width x stage height + strip, the strip first when on top) lands.
struct ScreenPoint {
    bool inStrip = false;
    Point point; ///< in the strip's or the stage's own coordinates
};
ScreenPoint splitScreenPoint(Point screen, ViewSize stage, double stripHeight, bool stripOnTop);

} // namespace tav::app
