#pragma once
// Pictures of display objects: the "draw this object into bitmap data" operation.
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObject.h"

#include <cstdint>

namespace tav {

/// Draws `object` and everything below it into `target` over what the target already holds, in the
/// object's own coordinates: its own transform, opacity, visibility, mask and filters are not applied,
/// its children's are. Whatever falls outside the bitmap is cut off. Dirty flags are left untouched.
void drawObjectInto(DisplayObject& object, BitmapData& target);
/// The same, with `transform` placing the object's own coordinates in the bitmap.
void drawObjectInto(DisplayObject& object, BitmapData& target, const Matrix& transform);

/// A new width x height picture filled with `backgroundArgb` (premultiplied ARGB), with the object drawn
/// into it as drawObjectInto does.
BitmapData drawObjectToBitmap(DisplayObject& object, int width, int height, std::uint32_t backgroundArgb);

} // namespace tav
