#pragma once
// Which rows of the frame a frame must redraw.
//
// NOTE: cairo's anti-aliased coverage of a pixel depends slightly on where a clip or the edge of the
// surface drawn into cuts a shape on the left and right (up to a dozen levels on edge pixels), but not
// on where it cuts it at the top and bottom. So a partial redraw draws whole rows of the frame (a band
// as wide as the frame): that gives exactly the pixels of a full redraw, but for gradients, which pixman
// may round one level differently where the band cuts a gradient-filled shape. For the same reason a change can
// move pixels anywhere along the rows it touches by a level or so (an opacity group's layer is as wide as
// its content), so the whole band counts as changed.
#include "platform/render/PixelBox.h"

#include <vector>

namespace tav {

/// Cuts the boxes to the frame and joins them into bands of whole rows; bands closer than `gap` rows merge.
std::vector<PixelBox> damageBands(const std::vector<PixelBox>& boxes, int width, int height, int gap);

} // namespace tav
