#pragma once
// Which rows of the frame a frame must redraw.
//
// NOTE: cairo's anti-aliased coverage of a pixel depends slightly on where a clip or the edge of the
// surface drawn into cuts a shape on the left and right (up to a dozen levels on edge pixels), but not
// on where it cuts it at the top and bottom. So a partial redraw draws whole rows of the frame (a band
// as wide as the frame), which gives exactly the pixels of a full redraw. Two things cairo does would
// still depend on the band, and the painter avoids both: it evaluates gradients around the area it
// composites (see GradientFill.h), and it leaves out parts of round joins and caps near a clip (strokes
// are drawn unclipped, see CairoPainter::strokePath). A change can also move pixels anywhere along the
// rows it touches (an opacity group's layer is as wide as its content), so the whole band counts as changed.
#include "platform/render/PixelBox.h"

#include <vector>

namespace tav {

/// Cuts the boxes to the frame and joins them into bands of whole rows; bands closer than `gap` rows merge.
std::vector<PixelBox> damageBands(const std::vector<PixelBox>& boxes, int width, int height, int gap);

} // namespace tav
