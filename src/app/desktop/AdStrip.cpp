/*
 * Divides a screen between stage and ad strip, for drawing and for the pointer; both need the same
 * sizes and edge to agree.
 */
#include "app/desktop/AdStrip.h"

#include <cmath>

namespace tav::app {

AdStripLayout adStripLayout(int width, int height, ViewSize stage, double stripHeight, bool stripOnTop) {
    const double screenHeight = stage.height + stripHeight;
    // Only the strip is rounded and the stage takes the remainder, so no row is lost: height 325,
    // stage 600, strip 50 give 25 and 300.
    const int strip = static_cast<int>(std::lround(height * stripHeight / screenHeight));
    AdStripLayout layout;
    layout.banner = {0, stripOnTop ? 0 : height - strip, width, strip};
    layout.stage = {0, stripOnTop ? strip : 0, width, height - strip};
    return layout;
}

ScreenPoint splitScreenPoint(Point screen, ViewSize stage, double stripHeight, bool stripOnTop) {
    if (stripOnTop) {
        if (screen.y < stripHeight) return {true, screen};
        return {false, {screen.x, screen.y - stripHeight}};
    }
    if (screen.y >= stage.height) return {true, {screen.x, screen.y - stage.height}};
    return {false, screen};
}

} // namespace tav::app
