#include "platform/io/Picture.h"

#include "platform/render/CairoPainter.h"
#include "platform/render/RenderTree.h"

namespace tav {

namespace {

void draw(DisplayObject& object, BitmapData& target, const Matrix& transform = {}) {
    if (target.width() <= 0 || target.height() <= 0) return;
    RenderTree tree(object, transform, 1, 1, DirtyFlags::Keep);
    tree.build();
    CairoPainter painter(target);
    const PixelBox all{0, 0, target.width(), target.height()};
    painter.beginClip(all);
    tree.draw(painter, all);
    painter.endClip();
}

} // namespace

void drawObjectInto(DisplayObject& object, BitmapData& target) { draw(object, target); }

void drawObjectInto(DisplayObject& object, BitmapData& target, const Matrix& transform) {
    draw(object, target, transform);
}

BitmapData drawObjectToBitmap(DisplayObject& object, int width, int height, std::uint32_t backgroundArgb) {
    BitmapData picture(width, height, backgroundArgb);
    draw(object, picture);
    return picture;
}

} // namespace tav
