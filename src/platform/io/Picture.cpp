#include "platform/io/Picture.h"

#include "platform/display/Stage.h"
#include "platform/render/StageRenderer.h"

namespace tav {

namespace {

// An object on a stage that a renderer draws shares that renderer's pieces of drawing: a picture at the
// stage's own scale (the saved picture) then composites what the frames already made.
std::shared_ptr<SurfaceCache> sharedCacheOf(const DisplayObject& object) {
    const Stage* stage = object.stage();
    return stage ? stage->renderCache() : nullptr;
}

} // namespace

void drawObjectInto(DisplayObject& object, BitmapData& target) {
    drawTreeInto(object, target, {}, 1, 1, std::nullopt, sharedCacheOf(object));
}

void drawObjectInto(DisplayObject& object, BitmapData& target, const Matrix& transform) {
    drawTreeInto(object, target, transform, 1, 1, std::nullopt, sharedCacheOf(object));
}

BitmapData drawObjectToBitmap(DisplayObject& object, int width, int height, std::uint32_t backgroundArgb) {
    BitmapData picture(width, height, backgroundArgb);
    drawTreeInto(object, picture, {}, 1, 1, std::nullopt, sharedCacheOf(object));
    return picture;
}

} // namespace tav
