/*
 * Routes pointer and key input into the display tree and moves the dragged object. Each pointer
 * call hit-tests the stored pointer position, lets updateOver() send the out and over events, and
 * then sends its own mouse event, so an object is entered before it hears a move or a press. The
 * hovered, pressed and dragged objects are held weakly, so the stage does not keep them alive.
 */
#include "platform/display/Stage.h"

#include "platform/events/KeyEvent.h"
#include "platform/events/MouseEvent.h"

#include <algorithm>

namespace tav {

Stage::Stage(double width, double height, int frameRate)
    : _width(width), _height(height), _frameRate(frameRate) {
    setName("stage");
}

Stage::~Stage() = default;

void Stage::setFrameRate(int fps) {
    // A rate of zero or less becomes 1.
    _frameRate = std::max(1, fps);
}

DisplayObject* Stage::hitTarget(Point p) {
    DisplayObject* t = pointerTarget(p, p);
    return t ? t : this;
}

void Stage::sendMouse(DisplayObject& target, const char* type, bool bubbles, DisplayObject* related) {
    MouseEvent e(type, bubbles, _pointer, target.globalToLocal(_pointer), _pointerDown, related);
    target.dispatchEvent(e);
}

namespace {
// The target and its ancestors, innermost first, as shared references.
std::vector<std::shared_ptr<DisplayObject>> chainOf(DisplayObject* o) {
    // Shared references keep the whole chain alive while handlers run, even if one of them takes
    // objects out of the tree.
    std::vector<std::shared_ptr<DisplayObject>> out;
    for (; o; o = o->parent())
        if (auto ref = o->weak_from_this().lock()) out.push_back(std::move(ref));
    return out;
}
bool inChain(const std::vector<std::shared_ptr<DisplayObject>>& chain, const DisplayObject* o) {
    return std::any_of(chain.begin(), chain.end(), [o](const auto& c) { return c.get() == o; });
}
} // namespace

void Stage::updateOver(const std::shared_ptr<DisplayObject>& target) {
    auto old = _over.lock();
    if (old == target) return;
    // Stored before the events go out, so a handler that asks objectUnderPointer() gets the new
    // object.
    _over = target;
    auto oldChain = chainOf(old.get());
    auto newChain = chainOf(target.get());
    // Out and roll-out leave the old object first, then over and roll-over enter the new one.
    if (old) sendMouse(*old, MouseEvent::MOUSE_OUT, true, target.get());
    // Ancestors found in both chains get no roll event. Moving between two children of one clip
    // rolls out of the first and over the second, while the clip itself is never left.
    for (const auto& o : oldChain)
        if (!inChain(newChain, o.get())) sendMouse(*o, MouseEvent::ROLL_OUT, false, target.get());
    if (target) sendMouse(*target, MouseEvent::MOUSE_OVER, true, old.get());
    // Walked in reverse, so the outermost newly entered ancestor hears roll-over first.
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it)
        if (!inChain(oldChain, it->get())) sendMouse(**it, MouseEvent::ROLL_OVER, false, old.get());
}

void Stage::pointerMove(Point p) {
    _pointer = p;
    // The drag goes first, so the hit test sees the dragged object at its new position.
    updateDrag();
    auto target = hitTarget(p)->weak_from_this().lock();
    updateOver(target);
    if (target) sendMouse(*target, MouseEvent::MOUSE_MOVE, true);
}

void Stage::pointerDown() {
    _pointerDown = true;
    auto target = hitTarget(_pointer)->weak_from_this().lock();
    updateOver(target);
    _pressed = target;
    if (target) sendMouse(*target, MouseEvent::MOUSE_DOWN, true);
}

void Stage::pointerUp() {
    _pointerDown = false;
    auto target = hitTarget(_pointer)->weak_from_this().lock();
    updateOver(target);
    auto pressed = _pressed.lock();
    // Cleared on each release, wherever it lands, so one press leads to one click at most.
    _pressed.reset();
    if (!target) return;
    sendMouse(*target, MouseEvent::MOUSE_UP, true);
    // A click needs the press and the release on the same object.
    if (pressed && pressed == target) sendMouse(*target, MouseEvent::CLICK, true);
}

void Stage::keyDown(int keyCode) {
    KeyEvent e(KeyEvent::KEY_DOWN, keyCode);
    dispatchEvent(e);
}

void Stage::keyUp(int keyCode) {
    KeyEvent e(KeyEvent::KEY_UP, keyCode);
    dispatchEvent(e);
}

bool Stage::wantsHandCursor() const {
    for (DisplayObject* o = _over.lock().get(); o; o = o->parent()) {
        Container* c = o->asContainer();
        if (c && c->buttonMode() && c->useHandCursor()) return true;
    }
    return false;
}

namespace {
void collectUnder(DisplayObject& o, const Matrix& toStage, Point p, std::vector<DisplayObject*>& out) {
    // Skipping an object here also skips its whole subtree.
    if (!o.visible() || o.maskedObject()) return;
    if (o.mask() && !o.mask()->hitTestPoint(p.x, p.y, true)) return;
    if (Container* c = o.asContainer()) {
        for (const auto& child : c->children())
            collectUnder(*child, toStage * child->matrix(), p, out);
    } else if (o.shapeContains(toStage.inverted().apply(p))) {
        out.push_back(&o);
    }
}
} // namespace

std::vector<DisplayObject*> Stage::getObjectsUnderPoint(Point p) {
    std::vector<DisplayObject*> out;
    collectUnder(*this, matrix(), p, out);
    return out;
}

void Stage::beginDrag(Container& object, bool lockCenter, std::optional<Rect> limits) {
    _drag = std::static_pointer_cast<Container>(object.shared_from_this());
    _dragLockCenter = lockCenter;
    _dragLimits = limits;
    _dragOffset = {};
    // The offset keeps the point where the object was grabbed. With the object at x 50 and the
    // pointer at 42 in its parent, the offset is 8, so a pointer at 60 puts the object at 68.
    if (!lockCenter && object.parent()) {
        Point inParent = object.parent()->globalToLocal(_pointer);
        _dragOffset = {object.x() - inParent.x, object.y() - inParent.y};
    }
    // Applies the centring and the limits at once, without waiting for a pointer move.
    updateDrag();
}

void Stage::endDrag() {
    _drag.reset();
}

void Stage::updateDrag() {
    auto d = _drag.lock();
    if (!d) return;
    if (!d->parent()) return;
    Point inParent = d->parent()->globalToLocal(_pointer);
    double x = inParent.x + _dragOffset.x;
    double y = inParent.y + _dragOffset.y;
    if (_dragLimits) {
        // std::clamp needs a low bound no greater than the high one, so limits whose right is less
        // than their left pin x to the left edge.
        x = std::clamp(x, _dragLimits->left(), std::max(_dragLimits->left(), _dragLimits->right()));
        y = std::clamp(y, _dragLimits->top(), std::max(_dragLimits->top(), _dragLimits->bottom()));
    }
    d->setPosition(x, y);
}

} // namespace tav
