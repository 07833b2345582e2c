// Util: placing display objects in the tree and finding them there.
#include "framework/util/Util.h"

#include "platform/display/Container.h"
#include "platform/display/Stage.h"
#include "platform/io/DebugLog.h"

#include <algorithm>
#include <cmath>

namespace tav::fw {

namespace {

// shared_from_this needs an object already owned by a shared_ptr; null stays null.
std::shared_ptr<DisplayObject> shared(DisplayObject* o) {
    return o ? o->shared_from_this() : nullptr;
}

// Index -1 stands for adding on top of the other children.
void addAt(tav::Container& parent, const std::shared_ptr<DisplayObject>& child, int index) {
    if (index == -1)
        parent.addChild(child);
    else
        parent.addChildAt(child, index);
}

// Places the object among the reference's siblings: offset 0 puts it directly below the reference
// and 1 directly above. Does nothing if the reference has no parent or is the object itself.
void insertNextTo(const std::shared_ptr<DisplayObject>& object, const DisplayObject& reference, int offset,
                  bool copyPosition) {
    tav::Container* parent = reference.parent();
    if (!object || !parent || object.get() == &reference) return;
    // Taking the object out first may shift the reference down. Moving A above C in [A, B, C]
    // leaves C at index 1, so A goes in at 2 and the order becomes [B, C, A].
    if (object->parent() == parent) parent->removeChild(object.get());
    // The reference's index once the object is out, so "below" and "above" are exact.
    parent->addChildAt(object, parent->getChildIndex(&reference) + offset);
    // Both now share a parent, so the coordinates can be copied without conversion.
    if (copyPosition) object->setPosition(reference.x(), reference.y());
}

bool nameMatches(std::string_view name, std::string_view wanted, bool partial) {
    return partial ? name.find(wanted) != std::string_view::npos : name == wanted;
}

// Depth first, with a child's descendants listed before the child itself. The starting container
// is not tested.
template <class Test>
void collectBelow(const tav::Container& container, Test&& test, Util::DisplayList& out) {
    for (const auto& child : container.children()) {
        if (const tav::Container* inner = child->asContainer()) collectBelow(*inner, test, out);
        if (test(*child)) out.push_back(child);
    }
}

} // namespace

void Util::remove(DisplayObject* object) {
    if (object && object->parent()) object->parent()->removeChild(object);
}

// Moves the object to another parent while keeping its place, rotation and scale as seen on the
// stage. The callback, if given, runs while the object has no parent.
void Util::relocate(const std::shared_ptr<DisplayObject>& object, tav::Container& newParent, int index,
                    const Function& beforeAdd) {
    if (!object) return;
    // Must come before the removal, since the matrix depends on the object's old ancestors.
    object->setMatrix(localizeMatrix(newParent, *object));
    remove(object.get());
    if (beforeAdd) beforeAdd();
    // The object is already out, so when it stays in the same parent the index counts the
    // remaining children only.
    addAt(newParent, object, index);
}

void Util::setPos(DisplayObject& target, Point source) {
    target.setPosition(source.x, source.y);
}
void Util::setPos(DisplayObject& target, const DisplayObject& source) {
    target.setPosition(source.x(), source.y());
}

void Util::setDiffPos(DisplayObject& target, Point offset) {
    target.setPosition(target.x() + offset.x, target.y() + offset.y);
}

Point Util::getPos(const DisplayObject& object) {
    return {object.x(), object.y()};
}

// Wraps the angle into 0 up to but not including 360. For -90 the floor is -1, which gives 270;
// 720 gives 0.
void Util::setRot(DisplayObject& object, double angle) {
    object.setRotation(angle - 360.0 * std::floor(angle / 360.0));
}

void Util::addChildAtPos(tav::Container& parent, const std::shared_ptr<DisplayObject>& child, Point position,
                         int index) {
    if (!child) return;
    setPos(*child, position);
    addAt(parent, child, index);
}

// The point is in the reference's own coordinates and goes through global ones into the parent's.
// Only the position is carried over; the child keeps its own rotation and scale.
void Util::addChildAtPosOf(tav::Container& parent, const std::shared_ptr<DisplayObject>& child,
                           const DisplayObject& reference, int index, Point point) {
    addChildAtPos(parent, child, parent.globalToLocal(reference.localToGlobal(point)), index);
}

void Util::addChildUnder(const std::shared_ptr<DisplayObject>& object, const DisplayObject& reference,
                         bool copyPosition) {
    insertNextTo(object, reference, 0, copyPosition);
}

void Util::addChildAbove(const std::shared_ptr<DisplayObject>& object, const DisplayObject& reference,
                         bool copyPosition) {
    insertNextTo(object, reference, 1, copyPosition);
}

// The deep object may sit at any depth. The direct child of the container that holds it serves as
// the reference, and nothing happens when there is none.
void Util::addChildUnderNested(const tav::Container& container, const std::shared_ptr<DisplayObject>& object,
                               const DisplayObject& deep, bool copyPosition) {
    if (DisplayObject* reference = findChildContaining(container, &deep))
        addChildUnder(object, *reference, copyPosition);
}

void Util::addChildAboveNested(const tav::Container& container, const std::shared_ptr<DisplayObject>& object,
                               const DisplayObject& deep, bool copyPosition) {
    if (DisplayObject* reference = findChildContaining(container, &deep))
        addChildAbove(object, *reference, copyPosition);
}

// Climbs until the parent is the container, so a direct child returns itself. Null, the container
// itself and objects outside it give null.
DisplayObject* Util::findChildContaining(const tav::Container& container, const DisplayObject* object) {
    for (auto* o = const_cast<DisplayObject*>(object); o; o = o->parent())
        if (o->parent() == &container) return o;
    return nullptr;
}

void Util::removeChildren(tav::Container& container) {
    container.removeChildren();
}

void Util::replace(DisplayObject& oldObject, const std::shared_ptr<DisplayObject>& newObject) {
    tav::Container* parent = oldObject.parent();
    if (!parent || !newObject || newObject.get() == &oldObject) return;
    // Keep the old object alive while the new one takes its place.
    const std::shared_ptr<DisplayObject> keep = oldObject.shared_from_this();
    // The new object takes the old one's index and pushes it up by one; removing the old one then
    // closes the gap. Removing first would lose the index. The position is not copied.
    parent->addChildAt(newObject, parent->getChildIndex(&oldObject));
    parent->removeChild(&oldObject);
}

DisplayObject* Util::getRoot(const DisplayObject& object) {
    return const_cast<DisplayObject*>(object.topAncestor());
}

// Walks a path much like a file path: a leading "/" starts at the given root or the topmost
// ancestor, ".." goes to the parent, "." stays, and other parts are child names. For example,
// "../panel/icon" looks for panel beside the start and icon inside it. A step that finds nothing
// ends the walk with null.
DisplayObject* Util::getDisplayObjectByPath(DisplayObject& start, std::string_view path,
                                            DisplayObject* root) {
    DisplayObject* at = &start;
    std::size_t from = 0;
    if (!path.empty() && path.front() == '/') {
        at = root ? root : getRoot(start);
        from = 1;
    }
    // Covers both an empty path, which gives the start, and a lone "/", which gives the root.
    if (from == path.size()) return at;
    while (at) {
        const std::size_t slash = path.find('/', from);
        const std::string_view part =
            path.substr(from, slash == std::string_view::npos ? std::string_view::npos : slash - from);
        if (part == "..") {
            at = at->parent();
        } else if (part != ".") {
            const tav::Container* container = at->asContainer();
            at = container ? container->getChildByName(part) : nullptr;
        }
        // The part just handled was the last one; otherwise the next begins after the slash.
        if (slash == std::string_view::npos) break;
        from = slash + 1;
    }
    return at;
}

// Tests ancestors up to and including the topmost one, and the object itself only on request.
DisplayObject* Util::findAncestorOfClass(const DisplayObject& object, const ClassInfo& cls,
                                         bool includeSelf) {
    if (includeSelf && object.isInstanceOf(cls)) return const_cast<DisplayObject*>(&object);
    for (tav::Container* p = object.parent(); p; p = p->parent())
        if (p->isInstanceOf(cls)) return p;
    return nullptr;
}

// Tests the object itself first and, unlike findAncestorOfClass, does not return an object without
// a parent, so the topmost one is left out.
DisplayObject* Util::getParentByType(const DisplayObject& object, const ClassInfo& cls) {
    for (auto* o = const_cast<DisplayObject*>(&object); o && o->parent(); o = o->parent())
        if (o->isInstanceOf(cls)) return o;
    return nullptr;
}

// The search starts at the parent, so the object's own name does not count.
DisplayObject* Util::getAncestorByName(const DisplayObject& object, std::string_view name, bool partial) {
    for (tav::Container* p = object.parent(); p; p = p->parent())
        if (nameMatches(p->name(), name, partial)) return p;
    return nullptr;
}

DisplayObject* Util::getChildType(const tav::Container& container, const ClassInfo& cls) {
    for (const auto& child : container.children())
        if (child->isInstanceOf(cls)) return child.get();
    return nullptr;
}

// Looks at direct children only and accepts the text anywhere in the name.
Util::DisplayList Util::getChildrenByName(const tav::Container& container, std::string_view text) {
    DisplayList out;
    for (const auto& child : container.children())
        if (nameMatches(child->name(), text, true)) out.push_back(child);
    return out;
}

// Searches all levels; matches come in the order of collectBelow, nested ones before the child
// that holds them.
Util::DisplayList Util::getChildrenByNameRec(const tav::Container& container, std::string_view name,
                                             bool partial) {
    DisplayList out;
    collectBelow(
        container, [&](const DisplayObject& o) { return nameMatches(o.name(), name, partial); }, out);
    return out;
}

Util::DisplayList Util::getChildrenByTypeRec(const tav::Container& container, const ClassInfo& cls) {
    DisplayList out;
    collectBelow(
        container, [&](const DisplayObject& o) { return o.isInstanceOf(cls); }, out);
    return out;
}

// Tests just the one child the name lookup returns, so another child of the same name is not
// considered.
bool Util::hasChildNameType(const tav::Container& container, std::string_view name, const ClassInfo& cls) {
    const DisplayObject* child = container.getChildByName(name);
    return child && child->isInstanceOf(cls);
}

// For each object under the point, walks up its ancestors and collects those of the class. An
// object that is not on a stage gives an empty list, and a maximum of 0 means no limit.
Util::DisplayList Util::getObjectsUnderPointByClass(const DisplayObject& container, Point stagePoint,
                                                    const ClassInfo& cls, unsigned maximum,
                                                    DisplayList* exclusion, bool stopAtFirst) {
    DisplayList result;
    Stage* stage = container.stage();
    if (!stage) return result;
    DisplayList ownExclusion;
    // The caller's list is both read and extended: found objects are added to it, so a second call
    // with the same list returns only new ones. The local list still prevents duplicates within
    // one call, as when two hit objects share an ancestor.
    DisplayList& excluded = exclusion ? *exclusion : ownExclusion;
    const std::vector<DisplayObject*> under = stage->getObjectsUnderPoint(stagePoint);
    // Walks the stage's list from its end, which decides which matches are kept when a maximum
    // applies.
    for (auto it = under.rbegin(); it != under.rend(); ++it) {
        for (DisplayObject* o = *it; o; o = o->parent()) {
            if (!o->isInstanceOf(cls)) continue;
            const bool seen =
                std::any_of(excluded.begin(), excluded.end(), [o](const auto& e) { return e.get() == o; });
            // An excluded match does not end the climb, even with stopAtFirst, so an ancestor
            // further up can still be taken.
            if (seen) continue;
            result.push_back(shared(o));
            excluded.push_back(result.back());
            if (maximum > 0 && result.size() >= maximum) return result;
            // Ends only this climb; the next object under the point is still examined.
            if (stopAtFirst) break;
        }
    }
    return result;
}

// Off the stage there is no pointer to ask, so the clip's own mouse position is converted to
// global coordinates instead.
Point Util::getMouseStage(const DisplayObject& clip) {
    if (const Stage* stage = clip.stage()) return stage->pointer();
    return clip.localToGlobal(clip.mousePosition());
}

void Util::traceChildrenTypeName(const tav::Container& container) {
    trace("----------");
    trace("NumChildren: " + std::to_string(container.numChildren()));
    for (int i = 0; i < container.numChildren(); ++i) {
        const DisplayObject* child = container.getChildAt(i);
        trace("Child[" + std::to_string(i) + "]: " + child->classInfo().qualifiedName + " " + child->name());
    }
    trace("----------");
}

} // namespace tav::fw
