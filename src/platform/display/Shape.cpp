/*
 * Measures vector art, hit-tests it and lets code draw into it. Content is shared and const, so
 * addGraphic() changes a copy and swaps it in. The bounds stored by computeBounds() serve both
 * collectBounds() and shapeContains().
 */
#include "platform/display/Shape.h"

namespace tav {

void ShapeContent::computeBounds() {
    BoundsBuilder fill, stroke;
    for (const auto& g : graphics) {
        if (g.path.empty()) continue;
        Rect b = g.path.bounds();
        fill.add(b);
        // A path without a painted stroke adds its plain bounds, so strokeBounds covers every path
        // that is not empty.
        stroke.add(g.stroke && isPainted(g.stroke->paint) ? g.path.strokeBounds(g.stroke->width) : b);
    }
    fillBounds = fill.rect();
    strokeBounds = stroke.rect();
}

void Shape::setContent(std::shared_ptr<const ShapeContent> content) {
    replaceDrawnField(_content, std::move(content));
}

void Shape::addGraphic(ShapeGraphic graphic) {
    auto copy = _content ? std::make_shared<ShapeContent>(*_content) : std::make_shared<ShapeContent>();
    copy->graphics.push_back(std::move(graphic));
    // The copy still carries the old bounds, with which shapeContains() would reject points on the
    // new path.
    copy->computeBounds();
    _content = std::move(copy);
    invalidate();
}

void Shape::clear() {
    _content.reset();
    invalidate();
}

void Shape::collectBounds(BoundsBuilder& bounds, const Matrix& toTarget, BoundsKind kind) const {
    if (!_content || _content->graphics.empty()) return;
    const Rect& local = kind == BoundsKind::WithStrokes ? _content->strokeBounds : _content->fillBounds;
    bounds.add(toTarget.applyRect(local));
}

bool Shape::shapeContains(Point local) const {
    if (!_content || !_content->strokeBounds.contains(local)) return false;
    for (const auto& g : _content->graphics) {
        if (isPainted(g.fill) && g.path.fillContains(local, g.fillRule)) return true;
        if (g.stroke && isPainted(g.stroke->paint) && g.path.strokeContains(local, g.stroke->width))
            return true;
    }
    return false;
}

} // namespace tav
