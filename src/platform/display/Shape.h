#pragma once
// Vector art: a list of paths, each with a fill and an optional stroke.
#include "platform/display/DisplayObject.h"
#include "platform/display/Paint.h"
#include "platform/display/VectorPath.h"

#include <optional>

namespace tav {

/// One filled and/or stroked path.
struct ShapeGraphic {
    VectorPath path;
    Paint fill;
    FillRule fillRule = FillRule::NonZero;
    std::optional<Stroke> stroke;
};

/// The drawing of a shape, shared by every instance placed from the same art.
struct ShapeContent {
    std::vector<ShapeGraphic> graphics;
    Rect fillBounds;   ///< union of the paths' bounds
    Rect strokeBounds; ///< the same grown by the strokes
    /// Fills in the two bounds from the graphics; call after building the list.
    void computeBounds();
};

/// A leaf display object that draws vector art. Shapes take no pointer events themselves: a hit on a shape
/// goes to the container holding it.
class Shape : public DisplayObject {
    TAV_CLASS(Shape, DisplayObject, "platform.display")

  public:
    RenderKind renderKind() const override { return RenderKind::Shape; }
    Shape() = default;
    explicit Shape(std::shared_ptr<const ShapeContent> content) : _content(std::move(content)) {}

    const std::shared_ptr<const ShapeContent>& content() const { return _content; }
    void setContent(std::shared_ptr<const ShapeContent> content);

    /// Drawing from code: appends one path (copying the shared art first if needed).
    void addGraphic(ShapeGraphic graphic);
    void clear();

    void collectBounds(BoundsBuilder& bounds, const Matrix& toTarget, BoundsKind kind) const override;
    bool shapeContains(Point local) const override;

  private:
    std::shared_ptr<const ShapeContent> _content;
};

} // namespace tav
