#pragma once
// Which rectangles of the frame a frame must redraw.
//
// NOTE: a rectangle clip gives exactly the pixels of a full redraw because nothing the painter draws
// depends on where the clip cuts it: fills and strokes are rasterised unclipped into coverage pieces
// (cairo's anti-aliased coverage would otherwise shift by a few levels on edge pixels where a clip cuts a
// shape, and it would leave out parts of round joins and caps near a clip), gradients are evaluated over
// the whole area they fill (see GradientFill.h), layers are cut to what shows inside the clip plus a
// glow's reach, and bitmaps placed by anything but whole pixels are resampled whole before they are
// composited (cairo's resampling rounds by the extents it composites; see CairoPainter.cpp). A layer's
// pixels can still depend on how wide it is, so a layer whose content changes width is redrawn whole
// (see RenderTree::updateNode).
#include "platform/render/PixelBox.h"

#include <vector>

namespace tav {

/// Cuts the boxes to the frame and joins them into disjoint rectangles: overlapping boxes always, and
/// boxes whose joint bounding box covers at most `passCost` pixels more than the two do, since each
/// rectangle costs a pass over the tree (about that many pixels' worth of drawing).
std::vector<PixelBox> damageRects(const std::vector<PixelBox>& boxes, int width, int height,
                                  long long passCost);

} // namespace tav
