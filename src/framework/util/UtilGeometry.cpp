// Util: geometry, rotation and easing curves.
#include "framework/util/Util.h"

#include "platform/io/Picture.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/display/Shape.h"
#include "platform/io/DebugLog.h"

#include <cmath>
#include <numbers>

namespace tav::fw {

// Takes the object's coordinates up through its concatenated matrix and down through the inverse
// of the target's, so the right-hand factor applies first. When either side is cached as a bitmap,
// the translation is taken from localizePoint instead, while the rotation and scale part stays as
// multiplied.
Matrix Util::localizeMatrix(const DisplayObject& targetSpace, const DisplayObject& object) {
    Matrix m = targetSpace.concatenatedMatrix().inverted() * object.concatenatedMatrix();
    if (targetSpace.cacheAsBitmap() || object.cacheAsBitmap()) {
        const Point p = localizePoint(targetSpace, object);
        m.tx = p.x;
        m.ty = p.y;
    }
    return m;
}

Point Util::localizePoint(const DisplayObject& targetSpace, const DisplayObject& object, Point point) {
    return targetSpace.globalToLocal(object.localToGlobal(point));
}

// Adds up the rotation of the object and every ancestor. The sum is not wrapped, so a 270 degree
// object in a 270 degree parent gives 540.
double Util::globalRotation(const DisplayObject& object) {
    double sum = 0;
    for (const DisplayObject* o = &object; o; o = o->parent())
        sum += o->rotation();
    return sum;
}

// Turns an angle measured in the object's space into one measured in the target's, through the two
// global sums. With angle 10, object sum 30 and target sum 50 the result is -10; it is not
// normalised.
double Util::localizeRotation(const DisplayObject& target, const DisplayObject& object, double angle) {
    return angle + globalRotation(object) - globalRotation(target);
}

void Util::rotateXY(const ListRef& xy, double radians) {
    if (!xy || xy->size() < 2) return;
    // Both inputs are read before either is written, since the second result still needs the old
    // x. Further elements of the list are left alone.
    const double x = (*xy)[0].toNumber(), y = (*xy)[1].toNumber();
    const double c = std::cos(radians), s = std::sin(radians);
    (*xy)[0] = c * x - s * y;
    (*xy)[1] = s * x + c * y;
}

int Util::sign(double n) {
    if (n > 0) return 1;
    if (n < 0) return -1;
    return 0; // zero and NaN
}

// Returns the target angle, shifted by whole turns, that lies near current, so that moving
// straight to it takes the short way round. For current 350 and target 10, u starts as 10, lies
// 340 below current and becomes 370. For angles of the same sign the difference stays under 360,
// so one turn of correction is enough; a difference of exactly 180 is kept.
double Util::findBetterAngleTarget(double current, double target) {
    // fmod keeps the sign of its left operand.
    double u = std::fmod(target, 360.0) + current - std::fmod(current, 360.0);
    if (u - current > 180)
        u -= 360;
    else if (current - u > 180)
        u += 360;
    return u;
}

// Moves by at most step, which must not be negative, and stops on the target instead of passing
// it. The result may leave 0 to 360: from 368 towards 10 with step 5 it ends at 370.
double Util::incrementAngleToTarget(double current, double target, double step) {
    target = findBetterAngleTarget(current, target);
    if (target > current)
        current = std::min(current + step, target);
    else if (current > target)
        current = std::max(current - step, target);
    return current;
}

Rect Util::bounds(const DisplayObject& object, bool withStrokes) {
    return withStrokes ? object.getBounds(&object) : object.getRect(&object);
}

Point Util::getUpperLeftCorner(const DisplayObject& object) {
    const Rect r = object.getRect(object.parent());
    return {r.x, r.y};
}

// Takes the corner of the box aligned to the parent's axes back through the object's own matrix.
// For a rotated object this differs from the corner of its box in its own space.
Point Util::getLocalUpperLeftCorner(const DisplayObject& object) {
    return object.matrix().inverted().apply(getUpperLeftCorner(object));
}

// In the parent's coordinates. Uses getBounds, so strokes count here, while getUpperLeftCorner
// uses getRect and leaves them out.
Point Util::getCenter(const DisplayObject& clip) {
    const Rect r = clip.getBounds(clip.parent());
    return {r.x + r.width / 2, r.y + r.height / 2};
}

Point Util::getLocalCenter(const DisplayObject& clip) {
    return clip.matrix().inverted().apply(getCenter(clip));
}

Point Util::getGlobalCenter(const DisplayObject& clip) {
    const Point c = getCenter(clip);
    return clip.parent() ? clip.parent()->localToGlobal(c) : c;
}

Point Util::getGlobalPoint(const DisplayObject& object, Point point) {
    return object.localToGlobal(point);
}

double Util::getDistance(Point a, Point b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// Expresses the rectangle's origin relative to the clip's upper left corner: a local origin of
// (30, 40) with the corner at (10, 10) gives (20, 30). Width and height are passed on unscaled.
Rect Util::globalRectToLocalRect(const DisplayObject& clip, const Rect& stageRect) {
    const Point p = clip.globalToLocal({stageRect.x, stageRect.y});
    const Point corner = getLocalUpperLeftCorner(clip);
    return {p.x - corner.x, p.y - corner.y, stageRect.width, stageRect.height};
}

double Util::clamp(double value, double low, double high) {
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

// Null means a reversed range, while a count of 0 gives an empty list. From 0 to 10 with count 5
// the values are 0, 2.5, 5, 7.5 and 10.
ListRef Util::getEquidistantValues(double from, double to, unsigned count) {
    if (from > to) return nullptr;
    auto out = std::make_shared<List>();
    if (count == 0) return out;
    if (count == 1) {
        out->push_back(from);
        return out;
    }
    for (unsigned k = 0; k + 1 < count; ++k)
        out->push_back(from + k * (to - from) / (count - 1));
    // The end is added as given, not computed, so rounding can't shift it.
    out->push_back(to);
    return out;
}

std::shared_ptr<Shape> Util::applyBoundingBox(tav::Container& clip, double alpha, std::uint32_t color) {
    // Measured before the box is added, so the box does not count towards its own size.
    const Rect b = clip.getBounds(clip.parent());
    const double sx = clip.scaleX(), sy = clip.scaleY();
    auto box = std::make_shared<Shape>();
    box->addGraphic(ShapeGraphic{
        VectorPath::rect((b.x - clip.x()) / sx, (b.y - clip.y()) / sy, clip.width() / sx, clip.height() / sy),
        Color{color, alpha}, FillRule::NonZero, std::nullopt});
    clip.addChild(box);
    return box;
}

std::shared_ptr<Bitmap> Util::createBitmapClone(DisplayObject& object, Point position, bool keepPosition,
                                                bool mirror) {
    Matrix transform = object.concatenatedMatrix();
    if (mirror) transform = Matrix::scaling(-1, 1) * transform;
    const Rect bounds = object.getBounds(object.topAncestor());
    const Point origin = object.localToGlobal({0, 0});
    // Mirrored, the origin's distance is counted from the right edge, so the copy starts at the left
    // edge of the bitmap instead of being cut off when the origin is not at the object's centre.
    transform.tx = mirror ? bounds.right() - origin.x : origin.x - bounds.x;
    transform.ty = origin.y - bounds.y;
    // Rounded up so that a fractional last column or row still has a pixel.
    auto data = std::make_shared<BitmapData>(static_cast<int>(std::ceil(bounds.width)),
                                             static_cast<int>(std::ceil(bounds.height)), 0u);
    drawObjectInto(object, *data, transform);
    trace(Value(data->width()).toString() + "x" + Value(data->height()).toString() + " [object BitmapData]");
    auto bitmap = std::make_shared<Bitmap>(data);
    bitmap->setScaleX(1.284);
    bitmap->setScaleY(1.284);
    bitmap->setSmoothing(true);
    if (keepPosition) {
        bitmap->setX(position.x);
        bitmap->setY(position.y);
        trace(Value(position.x).toString() + " " + Value(position.y).toString());
    } else {
        // Here position is the centre, not the upper left corner. The size is read after scaling,
        // so half of the enlarged bitmap is subtracted.
        bitmap->setX(position.x - bitmap->width() / 2);
        bitmap->setY(position.y - bitmap->height() / 2);
    }
    return bitmap;
}

// In this and the sine curves, t is the elapsed time, b the start value, c the total change and d
// the duration, which must not be zero. They give b at t = 0 and b + c at t = d, and t is not
// clamped.
double Util::linearEase(double t, double b, double c, double d) {
    return b + c * t / d;
}

double Util::sinEaseIn(double t, double b, double c, double d) {
    return -c * std::cos(t / d * (std::numbers::pi / 2)) + c + b;
}

double Util::sinEaseOut(double t, double b, double c, double d) {
    return c * std::sin(t / d * (std::numbers::pi / 2)) + b;
}

// Half way the cosine is 0, which gives b + c / 2; at the end it is -1, which gives b + c.
double Util::sinEaseInOut(double t, double b, double c, double d) {
    return -c / 2 * (std::cos(std::numbers::pi * t / d) - 1) + b;
}

} // namespace tav::fw
