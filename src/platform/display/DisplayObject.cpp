/*
 * Stores an object's transform as position, two scales and two skew angles, and builds from it the
 * matrices that bounds, hit tests and coordinate conversions use. Changes to what is drawn end in
 * invalidate(), which marks the object and its ancestors and drops the cached inverse and hit
 * boxes. Geometry comes from the virtual collectBounds() and shapeContains(), which are empty
 * here, so the queries work for leaves and containers alike. Masks are linked both ways, and
 * setMask() and the destructor keep the two ends in agreement.
 */
#include "platform/display/DisplayObject.h"

#include "platform/Runtime.h"
#include "platform/display/Container.h"
#include "platform/display/EnterFrameList.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tav {

namespace {

constexpr double DEG = std::numbers::pi / 180.0;

double normalizeDegrees(double deg) {
    // fmod keeps the sign, so r lies between -360 and 360 and one turn is enough to correct it:
    // 270 becomes -90, and -180 becomes 180.
    double r = std::fmod(deg, 360.0);
    if (r > 180.0) r -= 360.0;
    if (r <= -180.0) r += 360.0;
    return r;
}

} // namespace

const ClassInfo& DisplayObject::staticClass() {
    static const ClassInfo info{"DisplayObject", "platform.display::DisplayObject", nullptr, {}};
    return info;
}

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    if (_enterFrameList) _enterFrameList->remove(*this);
    // The mask masks nothing any more, so it is drawn again.
    if (_mask && _mask->_maskedObject == this) {
        // This back pointer does not own anything, and the mask may live on in other hands, so it
        // must be cleared here.
        _mask->_maskedObject = nullptr;
        _mask->invalidate();
    }
}

Stage* DisplayObject::stage() const {
    const DisplayObject* top = topAncestor();
    return const_cast<DisplayObject*>(top)->asStage();
}

const DisplayObject* DisplayObject::topAncestor() const {
    const DisplayObject* o = this;
    while (o->_parent)
        o = o->_parent;
    return o;
}

DisplayObject* DisplayObject::root() const {
    auto* o = const_cast<DisplayObject*>(this);
    if (o->asStage()) return o;
    while (o->_parent && !o->_parent->asStage())
        o = o->_parent;
    return o;
}

void DisplayObject::setX(double v) {
    setDrawnField(_x, v);
}
void DisplayObject::setY(double v) {
    setDrawnField(_y, v);
}
void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}
void DisplayObject::setScaleX(double v) {
    setDrawnField(_scaleX, v);
}
void DisplayObject::setScaleY(double v) {
    setDrawnField(_scaleY, v);
}

double DisplayObject::rotation() const {
    return normalizeDegrees(_skewY / DEG);
}

void DisplayObject::setRotation(double degrees) {
    double r = normalizeDegrees(degrees) * DEG;
    double delta = r - _skewY;
    if (delta == 0) return;
    _skewY = r;
    // Both angles turn by the same amount, which keeps the shear: with skewX at 10 degrees and
    // skewY at 0, a rotation to 30 gives 40 and 30, still 10 apart.
    _skewX += delta;
    invalidate();
}

Matrix DisplayObject::matrix() const {
    if (_skewX == 0 && _skewY == 0) return {_scaleX, 0, 0, _scaleY, _x, _y};
    return {_scaleX * std::cos(_skewY),
            _scaleX * std::sin(_skewY),
            -_scaleY * std::sin(_skewX),
            _scaleY * std::cos(_skewX),
            _x,
            _y};
}

void DisplayObject::setMatrix(const Matrix& m) {
    _x = m.tx;
    _y = m.ty;
    _scaleX = std::hypot(m.a, m.b);
    _skewY = (m.a == 0 && m.b == 0) ? 0 : std::atan2(m.b, m.a);
    double sy = std::hypot(m.c, m.d);
    if (m.determinant() < 0) {
        // A mirror: keep it in the vertical scale.
        _scaleY = -sy;
        // A left-right mirror (a = -1, d = 1) therefore reads back as scaleX 1, scaleY -1 and
        // rotation 180, and matrix() rebuilds the same transform. With no vertical extent there is
        // no angle to recover, so the skews are made equal.
        _skewX = sy == 0 ? _skewY : std::atan2(m.c, -m.d);
    } else {
        _scaleY = sy;
        _skewX = sy == 0 ? _skewY : std::atan2(-m.c, m.d);
    }
    invalidate();
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = matrix();
    for (const DisplayObject* p = _parent; p; p = p->_parent)
        m = p->matrix() * m;
    return m;
}

void DisplayObject::setAlpha(double v) {
    setDrawnField(_alpha, std::clamp(v, 0.0, 1.0));
}

void DisplayObject::setVisible(bool v) {
    setDrawnField(_visible, v);
}

void DisplayObject::setCacheAsBitmap(bool v) {
    setDrawnField(_cacheAsBitmap, v);
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
    if (mask.get() == this) return;
    if (_mask == mask) return;
    if (_mask && _mask->_maskedObject == this) {
        _mask->_maskedObject = nullptr;
        _mask->invalidate();
    }
    _mask = std::move(mask);
    if (_mask) {
        // An object masks one other object at a time, as it is drawn in one place.
        if (_mask->_maskedObject && _mask->_maskedObject != this) {
            // _mask already holds its own reference, so dropping the one of the former holder
            // cannot destroy the mask.
            _mask->_maskedObject->_mask.reset();
            _mask->_maskedObject->invalidate(); // drawn unmasked from now on
        }
        _mask->_maskedObject = this;
        _mask->invalidate();
    }
    invalidate();
}

void DisplayObject::setFilters(std::vector<Filter> filters) {
    replaceDrawnField(_filters, std::move(filters));
}

Point DisplayObject::localToGlobal(Point p) const {
    return concatenatedMatrix().apply(p);
}

Point DisplayObject::globalToLocal(Point p) const {
    return concatenatedMatrix().inverted().apply(p);
}

Point DisplayObject::mousePosition() const {
    const Stage* s = stage();
    return s ? globalToLocal(s->pointer()) : Point{};
}

namespace {
Rect boundsIn(const DisplayObject& o, const DisplayObject* target, BoundsKind kind) {
    Matrix toTarget;
    // The path goes up to the outermost ancestor and down again, so the result has meaning only
    // when both objects are in the same tree. With a null target the bounds stay in the object's
    // own coordinates.
    if (target && target != &o) toTarget = target->concatenatedMatrix().inverted() * o.concatenatedMatrix();
    BoundsBuilder bb;
    o.collectBounds(bb, toTarget, kind);
    if (!bb.any()) {
        // An object without geometry reports a box of no size at its own origin, not at the origin
        // of the target space.
        Point origin = toTarget.apply({0, 0});
        return {origin.x, origin.y, 0, 0};
    }
    return bb.rect();
}
Rect boundsInParent(const DisplayObject& o) {
    BoundsBuilder bb;
    o.collectBounds(bb, o.matrix(), BoundsKind::WithStrokes);
    return bb.rect();
}
} // namespace

Rect DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    return boundsIn(*this, targetSpace, BoundsKind::WithStrokes);
}
Rect DisplayObject::getRect(const DisplayObject* targetSpace) const {
    return boundsIn(*this, targetSpace, BoundsKind::Fill);
}

double DisplayObject::width() const {
    return boundsInParent(*this).width;
}
double DisplayObject::height() const {
    return boundsInParent(*this).height;
}

void DisplayObject::setWidth(double w) {
    double current = width();
    // The new scale is found by proportion: at scaleX 2 and width 200, asking for 50 gives 0.5. A
    // width of 0 offers nothing to scale from, so it can only be left through setScaleX() or a
    // change of content.
    if (current <= 0) return;
    setScaleX(_scaleX * w / current);
}
void DisplayObject::setHeight(double h) {
    double current = height();
    if (current <= 0) return;
    setScaleY(_scaleY * h / current);
}

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const {
    Point p{stageX, stageY};
    if (!shapeFlag) return getBounds(topAncestor()).contains(p);
    // The point is brought into the object's coordinates and tested on the shape itself, so a
    // corner of a circle's box passes the test above but fails this one.
    return shapeContains(globalToLocal(p));
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    return getBounds(topAncestor()).intersects(other.getBounds(other.topAncestor()));
}

void DisplayObject::collectBounds(BoundsBuilder& bounds, const Matrix& toTarget, BoundsKind kind) const {
    (void)bounds;
    (void)toTarget;
    (void)kind;
}

bool DisplayObject::shapeContains(Point local) const {
    (void)local;
    return false;
}

bool DisplayObject::visibleShapeContains(Point local, Point stagePoint) const {
    if (!_visible || _maskedObject) return false;
    if (_mask && !_mask->hitTestPoint(stagePoint.x, stagePoint.y, true)) return false;
    return shapeContains(local);
}

void DisplayObject::invalidate() {
    _dirty = true;
    // The climb stops at the first ancestor already marked, since those above it are marked too.
    // Whoever clears the marks must keep that true: a container left marked under a cleared parent
    // would stop later changes from reaching the top.
    for (Container* p = _parent; p && !p->_dirtyBelow; p = p->_parent)
        p->_dirtyBelow = true;
    _inverseValid = false;
    _hitBoundsValid = false;
    // hitBounds() validates inner containers before the outer one, so above a box that no longer
    // holds there is none left that depends on it, and the climb can end.
    for (DisplayObject* p = _parent; p && p->_hitBoundsValid; p = p->_parent)
        p->_hitBoundsValid = false;
}

const Matrix& DisplayObject::inverseMatrix() const {
    if (!_inverseValid) {
        _inverse = matrix().inverted();
        _inverseValid = true;
    }
    return _inverse;
}

void DisplayObject::collectPropagationPath(std::vector<std::shared_ptr<EventDispatcher>>& path) const {
    std::size_t start = path.size();
    for (const DisplayObject* p = _parent; p; p = p->_parent) {
        auto ref = const_cast<DisplayObject*>(p)->weak_from_this().lock();
        if (ref) path.push_back(std::move(ref));
    }
    // Ancestors were gathered from the nearest up; only this added part is turned round, to run
    // from the outermost down, and entries already in path stay where they were.
    std::reverse(path.begin() + static_cast<std::ptrdiff_t>(start), path.end());
}

std::string DisplayObject::faultName() const {
    return classInfo().qualifiedName + " \"" + name() + "\"";
}

std::shared_ptr<EventDispatcher> DisplayObject::selfReference() {
    return weak_from_this().lock();
}

void DisplayObject::listenersChanged(const std::string& type) {
    if (type != Event::ENTER_FRAME) return;
    const bool listening = hasEventListener(type);
    // Without a current runtime the object joins no list, and the next change to its enter-frame
    // listeners tries again.
    if (listening && !_enterFrameList) {
        // Enter-frame comes from the frame loop of the runtime this object is made in.
        if (Runtime* runtime = Runtime::current()) runtime->enterFrameList().add(*this);
    } else if (!listening && _enterFrameList) {
        _enterFrameList->remove(*this);
    }
}

} // namespace tav
