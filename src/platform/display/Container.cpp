/*
 * Keeps an ordered list of children in step with each child's parent pointer, and answers pointer
 * and geometry questions by walking that list. New children go through one insertion path that
 * links them, marks the change and then sends the events; a child coming from another parent is
 * first removed there, events included. Listeners may change the tree between these steps, so
 * shared references are held and the parent is checked again. Pointer searches run from the last
 * child to the first and pass by a container whose cached hit box misses the point.
 */
#include "platform/display/Container.h"

#include "platform/display/Stage.h"
#include "platform/io/DebugLog.h"

#include <algorithm>
#include <cmath>

namespace tav {

Container::~Container() {
    // Children outlive us only when someone else holds them; they must not point back at a dead parent.
    for (auto& c : _children)
        c->_parent = nullptr;
}

DisplayObject* Container::addChild(const std::shared_ptr<DisplayObject>& child) {
    int top = numChildren();
    // A child already here is moved, not inserted, so its top index is one less: with 3 children,
    // a new one goes to index 3, one of the 3 goes to 2.
    if (child && child->_parent == this) top -= 1;
    return addChildAt(child, top);
}

DisplayObject* Container::addChildAt(const std::shared_ptr<DisplayObject>& child, int index) {
    if (!child) return nullptr;
    if (child.get() == this) {
        reportFailure(Severity::Warning, "addChild", "an object cannot be its own child");
        return nullptr;
    }
    // contains() climbs from this object through its parents. Letting an ancestor in would close a
    // loop, and walks such as topAncestor() would never end.
    if (auto* asParent = child->asContainer(); asParent && asParent->contains(this)) {
        reportFailure(Severity::Warning, "addChild",
                      inQuotes(child->name()) + " is an ancestor of " + inQuotes(name()));
        return nullptr;
    }
    // Under the same parent only the order changes: no added or removed events go out, and
    // numChildren() itself is out of range.
    if (child->_parent == this) {
        if (index < 0 || index >= numChildren()) {
            reportFailure(Severity::Warning, "addChildAt",
                          "index " + std::to_string(index) + " out of range");
            return nullptr;
        }
        setChildIndex(child.get(), index);
        return child.get();
    }
    if (index < 0 || index > numChildren()) {
        reportFailure(Severity::Warning, "addChildAt",
                      "index " + std::to_string(index) + " out of range 0.." + std::to_string(numChildren()));
        return nullptr;
    }
    if (child->_parent) child->_parent->removeChild(child.get());
    // Listeners run by the removal above may have shortened this list: an index of 3, checked
    // against 3 children, becomes 2 if one has gone.
    index = std::min(index, numChildren());
    insertChild(child, index);
    return child.get();
}

void Container::insertChild(const std::shared_ptr<DisplayObject>& child, int index) {
    _children.insert(_children.begin() + index, child);
    child->_parent = this;
    child->invalidate();
    invalidate();

    Event added(Event::ADDED, true);
    child->dispatchEvent(added);
    // An ADDED listener may have taken the child out again, so the parent is checked before the
    // subtree is told it is on stage.
    if (child->_parent == this && stage()) {
        for (auto& o : snapshotTree(*child)) {
            Event e(Event::ADDED_TO_STAGE);
            o->dispatchEvent(e);
        }
    }
}

std::shared_ptr<DisplayObject> Container::removeChild(DisplayObject* child) {
    int index = getChildIndex(child);
    if (index < 0) return nullptr;
    std::shared_ptr<DisplayObject> keep = _children[static_cast<std::size_t>(index)];
    childWillBeRemoved(child);

    // The events go out while the child is still in place, as listeners expect to see where it was.
    Event removed(Event::REMOVED, true);
    child->dispatchEvent(removed);
    if (child->_parent == this && stage()) {
        for (auto& o : snapshotTree(*child)) {
            Event e(Event::REMOVED_FROM_STAGE);
            o->dispatchEvent(e);
        }
    }
    // A listener may have moved the child elsewhere already.
    if (child->_parent == this) {
        // Searched again, since listeners may have added or removed siblings and the index found
        // above may be stale.
        auto it = std::find(_children.begin(), _children.end(), keep);
        if (it != _children.end()) _children.erase(it);
        child->_parent = nullptr;
    }
    // The child no longer points here, so its own changes cannot mark this container; the mark has
    // to be set directly.
    invalidateContent();
    return keep;
}

std::shared_ptr<DisplayObject> Container::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) {
        reportFailure(Severity::Warning, "removeChildAt", "index " + std::to_string(index) + " out of range");
        return nullptr;
    }
    return removeChild(_children[static_cast<std::size_t>(index)].get());
}

void Container::removeChildren() {
    while (!_children.empty())
        removeChild(_children.back().get());
}

DisplayObject* Container::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return _children[static_cast<std::size_t>(index)].get();
}

std::shared_ptr<DisplayObject> Container::childPtrAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return _children[static_cast<std::size_t>(index)];
}

DisplayObject* Container::getChildByName(std::string_view name) const {
    for (const auto& c : _children)
        if (c->name() == name) return c.get();
    return nullptr;
}

int Container::getChildIndex(const DisplayObject* child) const {
    for (std::size_t i = 0; i < _children.size(); ++i)
        if (_children[i].get() == child) return static_cast<int>(i);
    return -1;
}

bool Container::setChildIndex(const DisplayObject* child, int index) {
    int from = getChildIndex(child);
    if (from < 0 || index < 0 || index >= numChildren()) return false;
    if (from == index) return true;
    auto keep = _children[static_cast<std::size_t>(from)];
    _children.erase(_children.begin() + from);
    // The index is where the child ends up, counted after the erase: moving A to 2 in A, B, C, D
    // passes through B, C, D and gives B, C, A, D.
    _children.insert(_children.begin() + index, std::move(keep));
    invalidateContent();
    return true;
}

bool Container::swapChildren(const DisplayObject* a, const DisplayObject* b) {
    int ia = getChildIndex(a), ib = getChildIndex(b);
    if (ia < 0 || ib < 0) return false;
    std::swap(_children[static_cast<std::size_t>(ia)], _children[static_cast<std::size_t>(ib)]);
    invalidateContent();
    return true;
}

bool Container::contains(const DisplayObject* object) const {
    for (const DisplayObject* o = object; o; o = o->parent())
        if (o == this) return true;
    return false;
}

void Container::startDrag(bool lockCenter, std::optional<Rect> limits) {
    if (Stage* s = stage()) s->beginDrag(*this, lockCenter, limits);
}

void Container::stopDrag() {
    if (Stage* s = stage()) s->endDrag();
}

const std::optional<Rect>& Container::hitBounds() const {
    if (_hitBoundsValid) return _hitBounds;
    BoundsBuilder bb;
    for (const auto& c : _children) {
        if (c->maskedObject()) continue;
        if (const Container* inner = c->asContainer()) {
            // An inner container supplies its own cached box, so a change in one branch does not
            // rebuild the boxes of inner containers in the other branches.
            if (const auto& b = inner->hitBounds()) bb.add(c->matrix().applyRect(*b));
        } else {
            c->collectBounds(bb, c->matrix(), BoundsKind::WithStrokes);
        }
    }
    _hitBounds.reset();
    // With nothing collected the box stays unset but is still marked valid, so an empty container
    // rejects points without walking again.
    if (bb.any()) {
        // A margin for rounding: the point comes through the inverse, the box through the matrix.
        const Rect r = bb.rect();
        // The margin grows with the coordinates: a box at (100, 50) sized 200 by 100 gets 1e-6 *
        // 451 = 0.000451 on each side. The leading 1 keeps it above zero near the origin.
        const double m = 1e-6 * (1 + std::abs(r.x) + std::abs(r.y) + r.width + r.height);
        _hitBounds = Rect{r.x - m, r.y - m, r.width + 2 * m, r.height + 2 * m};
    }
    _hitBoundsValid = true;
    return _hitBounds;
}

bool Container::mayContain(Point local) const {
    const auto& b = hitBounds();
    return b && b->contains(local);
}

// This object's own visibility and mask are not tested here; for a nested container the loop in
// its parent has done so before calling.
DisplayObject* Container::pointerTarget(Point local, Point stagePoint) {
    if (!mayContain(local)) return nullptr;
    if (!_mouseChildren)
        return (_mouseEnabled && visibleShapeContainsChildren(local, stagePoint)) ? this : nullptr;
    for (auto it = _children.rbegin(); it != _children.rend(); ++it) {
        DisplayObject& child = **it;
        if (!child.visible() || child.maskedObject()) continue;
        if (child.mask() && !child.mask()->hitTestPoint(stagePoint.x, stagePoint.y, true)) continue;
        Point childLocal = child.inverseMatrix().apply(local);
        if (Container* c = child.asContainer()) {
            // Null can mean a miss or a hit on a container that takes no events. Either way the
            // search goes on to the sibling behind, not up to this container.
            if (DisplayObject* t = c->pointerTarget(childLocal, stagePoint)) return t;
        } else if (_mouseEnabled && child.shapeContains(childLocal)) {
            return this;
        }
    }
    return nullptr;
}

bool Container::visibleShapeContainsChildren(Point local, Point stagePoint) const {
    for (auto it = _children.rbegin(); it != _children.rend(); ++it) {
        const DisplayObject& child = **it;
        if (child.visibleShapeContains(child.inverseMatrix().apply(local), stagePoint)) return true;
    }
    return false;
}

void Container::collectBounds(BoundsBuilder& bounds, const Matrix& toTarget, BoundsKind kind) const {
    for (const auto& c : _children) {
        if (c->maskedObject()) continue;
        c->collectBounds(bounds, toTarget * c->matrix(), kind);
    }
}

bool Container::shapeContains(Point local) const {
    for (auto it = _children.rbegin(); it != _children.rend(); ++it) {
        const DisplayObject& child = **it;
        // Only children are skipped for serving as masks, not this object itself: a container used
        // as a mask must still answer hitTestPoint().
        if (child.maskedObject()) continue;
        if (child.shapeContains(child.inverseMatrix().apply(local))) return true;
    }
    return false;
}

bool Container::visibleShapeContains(Point local, Point stagePoint) const {
    if (!visible() || maskedObject()) return false;
    if (mask() && !mask()->hitTestPoint(stagePoint.x, stagePoint.y, true)) return false;
    return visibleShapeContainsChildren(local, stagePoint);
}

void forEachInTree(DisplayObject& root, const std::function<void(DisplayObject&)>& fn) {
    fn(root);
    // The size is read again at each step, so children that fn appends to this list are visited
    // too.
    if (Container* c = root.asContainer())
        for (std::size_t i = 0; i < c->children().size(); ++i)
            forEachInTree(*c->children()[i], fn);
}

std::vector<std::shared_ptr<DisplayObject>> snapshotTree(DisplayObject& root) {
    std::vector<std::shared_ptr<DisplayObject>> out;
    forEachInTree(root, [&out](DisplayObject& o) {
        // An object not owned by a shared_ptr, or already being destroyed, gives an empty
        // reference and is left out.
        if (auto ref = o.weak_from_this().lock()) out.push_back(std::move(ref));
    });
    return out;
}

} // namespace tav
