#pragma once
// A display object with children, the settings that decide whether it and its children take pointer
// events, the hand cursor, and dragging.
#include "platform/display/DisplayObject.h"

#include <optional>

namespace tav {

/// A display object that holds an ordered list of children (index 0 at the back) and takes pointer events.
class Container : public DisplayObject {
    TAV_CLASS(Container, DisplayObject, "platform.display")

  public:
    RenderKind renderKind() const override { return RenderKind::Container; }
    Container() = default;
    ~Container() override;
    Container* asContainer() override { return this; }
    const Container* asContainer() const override { return this; }

    /// Adds the child on top (taking it out of its old parent first). Returns the child, or null when the
    /// child cannot go here (null, this object, or one of its ancestors).
    DisplayObject* addChild(const std::shared_ptr<DisplayObject>& child);
    /// Adds the child at the index, 0..numChildren(); an index out of range adds nothing and returns null.
    DisplayObject* addChildAt(const std::shared_ptr<DisplayObject>& child, int index);
    /// Takes out the child; returns it (kept alive for the caller) or null when it is not a child of this.
    std::shared_ptr<DisplayObject> removeChild(DisplayObject* child);
    std::shared_ptr<DisplayObject> removeChildAt(int index);
    void removeChildren();

    int numChildren() const { return static_cast<int>(_children.size()); }
    DisplayObject* getChildAt(int index) const;
    std::shared_ptr<DisplayObject> childPtrAt(int index) const;
    /// The first child with this instance name, or null.
    DisplayObject* getChildByName(std::string_view name) const;
    template <class T> T* getChildAs(std::string_view name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }
    /// Index of a direct child, or -1.
    int getChildIndex(const DisplayObject* child) const;
    /// Moves a child to the index (0..numChildren()-1); false when not a child or out of range.
    bool setChildIndex(const DisplayObject* child, int index);
    bool swapChildren(const DisplayObject* a, const DisplayObject* b);
    /// True for this object itself and for every object below it.
    bool contains(const DisplayObject* object) const;
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return _children; }

    // Pointer settings.
    bool mouseEnabled() const { return _mouseEnabled; }
    void setMouseEnabled(bool v) { _mouseEnabled = v; }
    /// With this off, a hit anywhere below makes this container the target instead of its children.
    bool mouseChildren() const { return _mouseChildren; }
    void setMouseChildren(bool v) { _mouseChildren = v; }
    bool buttonMode() const { return _buttonMode; }
    void setButtonMode(bool v) { _buttonMode = v; }
    bool useHandCursor() const { return _useHandCursor; }
    void setUseHandCursor(bool v) { _useHandCursor = v; }

    /// Makes the object follow the pointer. With lockCenter its origin sits on the pointer; otherwise it
    /// keeps the offset it had from the pointer. `limits` (in the parent's coordinates) bounds its position.
    void startDrag(bool lockCenter = false, std::optional<Rect> limits = std::nullopt);
    void stopDrag();

    /// The object that a pointer at `local` (this container's coordinates; `stagePoint` on the stage) reaches
    /// in this subtree: the topmost visible shape decides, and the target is its nearest container that takes
    /// events. Null when the point passes through to whatever lies behind.
    DisplayObject* pointerTarget(Point local, Point stagePoint);

    void collectBounds(BoundsBuilder& bounds, const Matrix& toTarget, BoundsKind kind) const override;
    bool shapeContains(Point local) const override;
    bool visibleShapeContains(Point local, Point stagePoint) const override;

  protected:
    /// Hooks for subclasses that track their children (timelines).
    virtual void childWillBeRemoved(DisplayObject* child) { (void)child; }

  private:
    bool visibleShapeContainsChildren(Point local, Point stagePoint) const;
    /// Whether `local` may fall on any child's geometry (with strokes, hidden children too): a cached
    /// box that lets a hit test pass a whole container by at once.
    bool mayContain(Point local) const;
    /// The children's geometry in this container's coordinates, kept until something below changes.
    const std::optional<Rect>& hitBounds() const;
    void insertChild(const std::shared_ptr<DisplayObject>& child, int index);
    std::vector<std::shared_ptr<DisplayObject>> _children;
    bool _mouseEnabled = true;
    bool _mouseChildren = true;
    bool _buttonMode = false;
    bool _useHandCursor = true;
    mutable std::optional<Rect> _hitBounds; ///< none: no child draws anything
};

/// Calls `fn` on `root` and every object below it, parents before children, children in index order.
void forEachInTree(DisplayObject& root, const std::function<void(DisplayObject&)>& fn);
/// The same objects as shared references, for walks whose visits may change the tree.
std::vector<std::shared_ptr<DisplayObject>> snapshotTree(DisplayObject& root);

} // namespace tav
