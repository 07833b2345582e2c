#pragma once
// The base of everything in the display tree: a name, a place in the tree, a transform, opacity,
// visibility, an optional mask and filters, bounds and hit tests.
#include "platform/core/Geometry.h"
#include "platform/display/ClassInfo.h"
#include "platform/display/Filters.h"
#include "platform/events/EventDispatcher.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tav {

class Clip;
class Container;
class Stage;
class EnterFrameList;

/// What a renderer draws for an object: its children, or one kind of leaf.
enum class RenderKind : std::uint8_t { Container, Shape, Text, Bitmap, Other };

/// Which geometry a bounds query collects.
enum class BoundsKind { Fill, WithStrokes };

/// A node of the display tree. Always owned through std::shared_ptr (make one with std::make_shared);
/// a parent owns its children, a child points to its parent without owning it.
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
  public:
    static const ClassInfo& staticClass();
    virtual const ClassInfo& classInfo() const { return staticClass(); }
    bool isInstanceOf(const ClassInfo& cls) const { return classInfo().isSubclassOf(cls); }
    /// Cheap downcasts for the hot paths (tree walks, hit tests, the frame loop).
    virtual Container* asContainer() { return nullptr; }
    virtual const Container* asContainer() const { return nullptr; }
    virtual Clip* asClip() { return nullptr; }
    /// What the renderer draws for this object, read once per object when the renderer records it.
    virtual RenderKind renderKind() const { return RenderKind::Other; }

    DisplayObject();
    ~DisplayObject() override;

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    Container* parent() const { return _parent; }
    /// The stage this object is shown on, or null when it is not in the stage's tree.
    Stage* stage() const;
    /// The top object of this object's tree below the stage (the object itself when it has no parent).
    DisplayObject* root() const;
    /// The outermost ancestor: the stage when on stage, otherwise the top of a detached tree.
    const DisplayObject* topAncestor() const;

    // Transform. Rotation is in degrees, reported in (-180, 180].
    double x() const { return _x; }
    double y() const { return _y; }
    void setX(double v);
    void setY(double v);
    void setPosition(double x, double y);
    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    void setScaleX(double v);
    void setScaleY(double v);
    double rotation() const;
    void setRotation(double degrees);
    /// The full transform into the parent's coordinates; setting it keeps skew exactly.
    Matrix matrix() const;
    /// The inverse of matrix(), kept until the object next changes (hit tests invert every object they
    /// pass).
    const Matrix& inverseMatrix() const;
    void setMatrix(const Matrix& m);
    /// The transform into the outermost ancestor's coordinates (the stage's when on stage).
    Matrix concatenatedMatrix() const;

    double alpha() const { return _alpha; }
    void setAlpha(double v);
    bool visible() const { return _visible; }
    void setVisible(bool v);
    bool cacheAsBitmap() const { return _cacheAsBitmap; }
    void setCacheAsBitmap(bool v);

    /// The object whose shapes clip this object. A mask is not drawn and takes no pointer events.
    const std::shared_ptr<DisplayObject>& mask() const { return _mask; }
    void setMask(std::shared_ptr<DisplayObject> mask);
    /// The object this object masks, if it serves as a mask.
    DisplayObject* maskedObject() const { return _maskedObject; }

    const std::vector<Filter>& filters() const { return _filters; }
    void setFilters(std::vector<Filter> filters);

    // Coordinates.
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;
    /// The pointer in this object's coordinates (the origin when not on stage).
    Point mousePosition() const;

    /// Bounds of the drawn geometry in `targetSpace`'s coordinates (null: this object's own), strokes
    /// included.
    Rect getBounds(const DisplayObject* targetSpace) const;
    /// As getBounds, without strokes.
    Rect getRect(const DisplayObject* targetSpace) const;
    /// Size of the bounds in the parent's coordinates; setting it changes the scale.
    double width() const;
    double height() const;
    void setWidth(double w);
    void setHeight(double h);

    /// Is the stage point inside the bounds (shapeFlag false) or on the drawn shape (true)?
    /// Visibility, opacity and masks are ignored, as a geometric test.
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;
    /// Do the stage bounds of the two objects overlap?
    bool hitTestObject(const DisplayObject& other) const;

    /// Adds this object's geometry, transformed by `toTarget`, to `bounds`.
    virtual void collectBounds(BoundsBuilder& bounds, const Matrix& toTarget, BoundsKind kind) const;
    /// Does the drawn geometry contain `local` (a point in this object's coordinates)? Invisible parts count;
    /// objects that serve as masks do not, since they are never drawn.
    virtual bool shapeContains(Point local) const;
    /// Is the point on what is actually shown: visible parts only, clipped by masks? `stagePoint` is the same
    /// point in stage coordinates, for the masks.
    virtual bool visibleShapeContains(Point local, Point stagePoint) const;

    /// Changes since the renderer last looked: set by every visual change, and on ancestors as "below".
    bool isDirty() const { return _dirty; }
    bool hasDirtyDescendant() const { return _dirtyBelow; }
    void clearDirty() { _dirty = _dirtyBelow = false; }
    /// Marks this object changed (called by every setter that changes what is drawn).
    void invalidate();

  protected:
    /// Marks this object changed inside too: its children's list changed though no child did (one
    /// removed or restacked), so what is kept of its content (a cached picture) no longer shows it.
    void invalidateContent() {
        invalidate();
        _dirtyBelow = true;
    }
    /// Sets a field that changes what is drawn: nothing happens when it already holds the value, otherwise
    /// the value and invalidate() go together, so that no setter can forget to mark its object changed.
    template <class T, class V> void setDrawnField(T& field, V&& value) {
        if (field == value) return;
        field = std::forward<V>(value);
        invalidate();
    }
    /// The same for values not worth comparing (a whole style, shared art): always marks the change.
    template <class T, class V> void replaceDrawnField(T& field, V&& value) {
        field = std::forward<V>(value);
        invalidate();
    }

    void collectPropagationPath(std::vector<std::shared_ptr<EventDispatcher>>& path) const override;
    std::shared_ptr<EventDispatcher> selfReference() override;
    std::string faultName() const override;
    void listenersChanged(const std::string& type) override;

  private:
    friend class Container;
    friend class Stage;
    friend class EnterFrameList;
    virtual Stage* asStage() { return nullptr; }
    virtual const Stage* asStage() const { return nullptr; }
    EnterFrameList* _enterFrameList = nullptr; // the list this object hears enter-frame from, if any
    std::string _name;
    Container* _parent = nullptr;
    double _x = 0, _y = 0;
    double _scaleX = 1, _scaleY = 1;
    double _skewX = 0, _skewY = 0; // radians; rotation is skewY, equal skews mean no shear
    double _alpha = 1;
    bool _visible = true;
    bool _cacheAsBitmap = false;
    std::shared_ptr<DisplayObject> _mask;
    DisplayObject* _maskedObject = nullptr;
    std::vector<Filter> _filters;
    bool _dirty = true;
    bool _dirtyBelow = false;
    mutable bool _inverseValid = false;
    mutable Matrix _inverse;

  protected:
    /// For containers: whether their cached hit bounds still hold. Every change drops it on the object and
    /// its ancestors, so a container whose bounds hold has children whose bounds hold.
    mutable bool _hitBoundsValid = false;
};

} // namespace tav
