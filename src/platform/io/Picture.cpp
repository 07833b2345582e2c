#include "platform/io/Picture.h"

#include "platform/render/StageRenderer.h"

namespace tav {

void drawObjectInto(DisplayObject& object, BitmapData& target) {
    drawTreeInto(object, target, {}, 1, 1);
}

void drawObjectInto(DisplayObject& object, BitmapData& target, const Matrix& transform) {
    drawTreeInto(object, target, transform, 1, 1);
}

BitmapData drawObjectToBitmap(DisplayObject& object, int width, int height, std::uint32_t backgroundArgb) {
    BitmapData picture(width, height, backgroundArgb);
    drawTreeInto(object, picture, {}, 1, 1);
    return picture;
}

} // namespace tav
