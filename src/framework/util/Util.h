#pragma once
// Static helpers shared by the whole framework: placing display objects in the tree, geometry and
// rotation, easing curves, random choices, time texts, list functions, type tests and the type
// dispatcher. Angles are in degrees unless a name says radians. Child lookups go in child index order.
//
// The implementation is split by group: Util.cpp (types, classes, events), UtilPlacement.cpp,
// UtilGeometry.cpp (with the easing curves), UtilRandom.cpp, UtilTime.cpp, UtilLists.cpp.
#include "framework/core/Value.h"
#include "platform/core/Geometry.h"
#include "platform/events/Listener.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tav {
class Bitmap;
class Clip;
class Container;
class DisplayObject;
class Event;
class EventDispatcher;
class Shape;
} // namespace tav

namespace tav::fw {

class Util {
  public:
    using DisplayList = std::vector<std::shared_ptr<DisplayObject>>;

    static constexpr double D2R = 0.0174533; ///< degrees to radians
    static constexpr double R2D = 57.2958;   ///< radians to degrees
    static constexpr double PI2 = 6.28319;   ///< two pi

    // ---- Display-tree placement and lookup ----

    /// Takes the object out of its parent; nothing when it is null or has no parent.
    static void remove(DisplayObject* object);
    /// Moves the object into `newParent` (at `index`, -1: on top) so that it stays where it is shown: it
    /// gets the transform localizeMatrix(newParent, object), leaves its parent, `beforeAdd` is called (when
    /// set, without arguments), and it is added.
    static void relocate(const std::shared_ptr<DisplayObject>& object, tav::Container& newParent,
                         int index = -1, const Function& beforeAdd = {});
    /// Copies x and y of the source.
    static void setPos(DisplayObject& target, Point source);
    static void setPos(DisplayObject& target, const DisplayObject& source);
    /// Adds the offset's x and y to the target's.
    static void setDiffPos(DisplayObject& target, Point offset);
    static Point getPos(const DisplayObject& object);
    /// rotation = angle - 360 * floor(angle / 360).
    static void setRot(DisplayObject& object, double angle);
    /// Copies the position into the child, then adds it on top (-1) or at the index.
    static void addChildAtPos(tav::Container& parent, const std::shared_ptr<DisplayObject>& child,
                              Point position, int index = -1);
    /// Adds the child where `point` of the reference is, converted into the parent's coordinates.
    static void addChildAtPosOf(tav::Container& parent, const std::shared_ptr<DisplayObject>& child,
                                const DisplayObject& reference, int index = -1, Point point = {});
    /// When the reference has a parent: the object goes into it just below the reference (taken out
    /// first when it already has that parent), taking the reference's x and y with `copyPosition`.
    static void addChildUnder(const std::shared_ptr<DisplayObject>& object, const DisplayObject& reference,
                              bool copyPosition = true);
    /// The same, just above the reference.
    static void addChildAbove(const std::shared_ptr<DisplayObject>& object, const DisplayObject& reference,
                              bool copyPosition = true);
    /// addChildUnder / addChildAbove with, as reference, the child of the container that holds `deep`;
    /// nothing when `deep` is not inside the container.
    static void addChildUnderNested(const tav::Container& container,
                                    const std::shared_ptr<DisplayObject>& object, const DisplayObject& deep,
                                    bool copyPosition = true);
    static void addChildAboveNested(const tav::Container& container,
                                    const std::shared_ptr<DisplayObject>& object, const DisplayObject& deep,
                                    bool copyPosition = true);
    /// From the object itself upwards, the first object whose parent is the container; null when none.
    static DisplayObject* findChildContaining(const tav::Container& container, const DisplayObject* object);
    static void removeChildren(tav::Container& container);
    /// When the old object has a parent: the new one takes its index, then the old one leaves.
    static void replace(DisplayObject& oldObject, const std::shared_ptr<DisplayObject>& newObject);
    /// The topmost ancestor (the first without a parent): the stage for objects on the stage.
    static DisplayObject* getRoot(const DisplayObject& object);
    /// Follows instance names separated by "/": ".." is the parent, "." stays, anything else is the first
    /// child of that name. A leading "/" starts from `root`, or from the start's topmost ancestor. A missing
    /// step gives null.
    static DisplayObject* getDisplayObjectByPath(DisplayObject& start, std::string_view path,
                                                 DisplayObject* root = nullptr);
    /// With includeSelf and the object of the class: the object; otherwise the nearest ancestor of the class.
    static DisplayObject* findAncestorOfClass(const DisplayObject& object, const ClassInfo& cls,
                                              bool includeSelf = false);
    /// From the object itself upwards, the first of the class; the topmost ancestor is never answered.
    static DisplayObject* getParentByType(const DisplayObject& object, const ClassInfo& cls);
    /// From the parent upwards, the first whose instance name equals `name` (partial: contains it).
    static DisplayObject* getAncestorByName(const DisplayObject& object, std::string_view name,
                                            bool partial = false);
    /// The first direct child of the class.
    static DisplayObject* getChildType(const tav::Container& container, const ClassInfo& cls);
    /// The direct children whose instance name contains the text.
    static DisplayList getChildrenByName(const tav::Container& container, std::string_view text);
    /// Every object below the container whose name equals `name` (partial: contains it); for each child,
    /// the matches inside it come before the child.
    static DisplayList getChildrenByNameRec(const tav::Container& container, std::string_view name,
                                            bool partial = false);
    /// Every object below the container of the class; for each child, the matches inside it come first.
    static DisplayList getChildrenByTypeRec(const tav::Container& container, const ClassInfo& cls);
    /// True when the child of that exact name exists and is of the class.
    static bool hasChildNameType(const tav::Container& container, std::string_view name,
                                 const ClassInfo& cls);
    /// The objects of the class under a stage point: the container's stage lists the shown objects under
    /// the point; from the front-most one back, each is walked up through its ancestors, and every object
    /// met that is of the class and not yet in `exclusion` is added to the result and to `exclusion` (a
    /// fresh list when none is given). `maximum` above 0 ends the search once reached; `stopAtFirst` ends
    /// each walk at its first addition. Empty when the container is not on a stage.
    static DisplayList getObjectsUnderPointByClass(const DisplayObject& container, Point stagePoint,
                                                   const ClassInfo& cls, unsigned maximum = 0,
                                                   DisplayList* exclusion = nullptr, bool stopAtFirst = true);
    /// The pointer in stage coordinates.
    static Point getMouseStage(const DisplayObject& clip);
    /// Debug print of the direct children: "----------", "NumChildren: N", "Child[i]: CLASS NAME" per child,
    /// "----------".
    static void traceChildrenTypeName(const tav::Container& container);

    // ---- Geometry and rotation ----

    /// The object's full transform to the stage followed by the inverse of the target's: shows the object
    /// at the same place inside `targetSpace`. When either is cached as a bitmap, the translation is
    /// localizePoint of the two.
    static Matrix localizeMatrix(const DisplayObject& targetSpace, const DisplayObject& object);
    /// The object's point converted to stage coordinates and then into the target's.
    static Point localizePoint(const DisplayObject& targetSpace, const DisplayObject& object,
                               Point point = {});
    /// The sum of the rotations of the object and all its ancestors.
    static double globalRotation(const DisplayObject& object);
    /// angle + globalRotation(object) - globalRotation(target).
    static double localizeRotation(const DisplayObject& target, const DisplayObject& object,
                                   double angle = 0);
    /// Rotates a two-element list (x, y) in place by an angle in radians. Shorter lists are left alone.
    static void rotateXY(const ListRef& xy, double radians);
    /// 1, -1 or 0; NaN gives 0.
    static int sign(double n);
    /// The target angle moved by whole turns to within 180 degrees of the current one.
    static double findBetterAngleTarget(double current, double target);
    /// The current angle moved by `step` towards the (better) target, never past it.
    static double incrementAngleToTarget(double current, double target, double step);
    /// The object's rectangle in its own coordinates.
    static Rect bounds(const DisplayObject& object, bool withStrokes = false);
    /// The top-left of the object's rectangle (no strokes) in its parent's coordinates.
    static Point getUpperLeftCorner(const DisplayObject& object);
    /// getUpperLeftCorner in the object's own coordinates.
    static Point getLocalUpperLeftCorner(const DisplayObject& object);
    /// The centre of the bounds (with strokes) in the parent's, own, and stage coordinates.
    static Point getCenter(const DisplayObject& clip);
    static Point getLocalCenter(const DisplayObject& clip);
    static Point getGlobalCenter(const DisplayObject& clip);
    /// The object's point in stage coordinates.
    static Point getGlobalPoint(const DisplayObject& object, Point point);
    static double getDistance(Point a, Point b);
    /// The rectangle's top-left in the clip's coordinates minus getLocalUpperLeftCorner; same size.
    static Rect globalRectToLocalRect(const DisplayObject& clip, const Rect& stageRect);
    static double clamp(double value, double low, double high);
    /// `count` values from `from` to `to` at equal steps, ending with `to` itself; null when from > to.
    static ListRef getEquidistantValues(double from, double to, unsigned count);
    /// Adds a rectangle of the colour and alpha covering the clip's bounds as its top child; returns it.
    static std::shared_ptr<Shape> applyBoundingBox(tav::Container& clip, double alpha = 0,
                                                   std::uint32_t color = 0xFF0000);
    /// A bitmap copy of the object as shown on the stage, scaled by 1.284 with smoothing, centred on
    /// `position` (or placed at it with keepPosition); mirrored horizontally with `mirror`.
    static std::shared_ptr<Bitmap> createBitmapClone(DisplayObject& object, Point position,
                                                     bool keepPosition = false, bool mirror = false);

    // ---- Easing: time t, start value b, total change c, duration d ----

    static double linearEase(double t, double b, double c, double d);
    static double sinEaseIn(double t, double b, double c, double d);
    static double sinEaseOut(double t, double b, double c, double d);
    static double sinEaseInOut(double t, double b, double c, double d);

    // ---- Random choices (from the one seedable source) ----

    /// low + (high - low) * r, r uniform in [0, 1).
    static double randomRange(double low, double high);
    /// A uniform integer from low to high inclusive: floor(randomRange(low, high + 1)).
    static std::int64_t randomRangeInt(std::int64_t low, std::int64_t high);
    /// A uniformly chosen element; null for a missing or empty list.
    static Value randomFromArray(const ListRef& list);
    /// Removes a uniformly chosen element and answers it; null for a missing or empty list.
    static Value popRandomFromArray(const ListRef& list);
    /// n distinct integers of low..high in drawing order; null when the range holds fewer than n.
    static ListRef getNDistinctRandomFromIntRange(std::int64_t low, std::int64_t high, unsigned n);
    /// The elements at n distinct random positions, in drawing order; null when the list is missing or
    /// shorter than n.
    static ListRef getNDistinctRandomFromArray(const ListRef& list, unsigned n);
    /// The integers from low to high, ascending; empty when low > high.
    static ListRef getRangeInt(std::int64_t low, std::int64_t high);

    // ---- Time ----

    /// Waits actively, without returning to the event loop, until the application's millisecond clock
    /// (the current runtime's; real time when there is no runtime) has moved on by at least `ms`. On a
    /// virtual clock the wait moves the time on at once.
    static void sleep(std::int64_t ms);
    /// "SS:FF": seconds of the minute and sixtieths of the second.
    static std::string timeToString(double ms);
    /// "MM:SS": minutes (mod 100) and seconds.
    static std::string timeToString2(double ms);
    /// "MM:SS:FF".
    static std::string timeToString3(double ms);
    /// Debug print of the wall-clock time in ms since 1970 followed by the values, joined by spaces.
    template <class... V>
    requires(std::is_constructible_v<Value, V>&&...) static void traceTimeStamp(V&&... values) {
        const std::array<Value, sizeof...(V)> list{Value(std::forward<V>(values))...};
        traceTimeStamp(Args(list));
    }
    static void traceTimeStamp(Args values);

    // ---- Lists, maps and texts ----

    /// False when the lengths differ (or a list is missing); otherwise sorts both lists in place in
    /// ascending numeric order and answers whether they are equal element by element.
    static bool compareArrays(const ListRef& a, const ListRef& b);
    /// Empties the list; null is ignored.
    static void clearArray(const ListRef& list);
    /// The last element; null for a missing or empty list.
    static Value lastElemArray(const ListRef& list);
    /// A new list with the same elements (null for null).
    static ListRef copyArray(const ListRef& list);
    /// Sets every element to the value; the length stays.
    static void initArrayWithValue(const ListRef& list, const Value& value);
    /// True when the list holds the value (strict equality).
    static bool isPresent(const Value& value, const ListRef& list);
    /// True when the value is false-like or its length is 0 or missing: texts and lists by their length,
    /// maps by their "length" entry; other values have no length.
    static bool isEmpty(const Value& value);
    /// The number of values in the map; -1 for null.
    static int getObjectColLength(const MapRef& map);
    /// Copies every key of the source into the destination.
    static void mergeObjects(const MapRef& destination, const MapRef& source);
    /// True when the identity-keyed map has no key.
    template <class M> static bool dictionaryIsEmpty(const M& map) { return map.empty(); }
    /// Debug print, one line per key: "KEY : VALUE".
    static void traceObject(const MapRef& map);
    /// The text without any whitespace character (ASCII and Unicode spaces, line ends and tabs).
    static std::string stripSpaces(std::string_view text);

    // ---- Types, classes and events ----

    /// The position of the first class in `classes` (one class or a list of them) of which the value is
    /// an instance; -1 when none.
    static int checkType(const Value& value, const Value& classes);
    /// The type dispatcher: calls the function that stands at the position of the value's class, or,
    /// for a list that matches no class, dispatches each element in turn (nesting to any depth).
    /// `extra` is passed after the value: per class when it is a list longer than the class's position.
    static void applyFunc(const Value& value, const Value& classes, const Value& functions,
                          const Value& extra = nullptr);
    /// The class of what the value holds (null for null and no value).
    static const ClassInfo* getClass(const Value& value);
    /// A new instance of the value's class made without arguments; null (with a debug line) when the class
    /// cannot be made so.
    static Value sameInstance(const Value& value);
    /// A new instance of the class of that fully qualified (or short) name; null (with a debug line) when
    /// there is no such class or it cannot be made without arguments.
    static Value creatObjectByClassName(std::string_view qualifiedName);
    /// True when b is the root object class, or a is b, or a derives from b; false otherwise, also for a
    /// missing class.
    static bool testClassExtendsClass(const ClassInfo* a, const ClassInfo* b);
    /// Stops the event from reaching any further listener.
    static void killEvent(Event& event);
    /// Adds the listener with a weak reference, no capture, priority 0.
    static void addWeakEventListener(EventDispatcher& dispatcher, const std::string& type, Listener listener);
    /// While the object is off the stage, its enter-frame events stop before reaching its other listeners
    /// (a listener of priority 9999999).
    static void stopInvisibleEnterFrame(DisplayObject& object);
    static void resumeInvisibleEnterFrame(DisplayObject& object);
    static constexpr int INVISIBLE_ENTER_FRAME_PRIORITY = 9999999;
    /// False when the two are of different classes; otherwise every clip child of the source sends the
    /// destination's child at the same index to its frame and stops it, recursively; true.
    static bool clone(const Clip& source, Clip& destination);
    /// As clone, copying the visibility of each clip child.
    static bool copyVisibilities(const Clip& source, Clip& destination);
    /// Copies x, y, both scales and rotation.
    static void copyInfo(DisplayObject& destination, const DisplayObject& source);
};

} // namespace tav::fw
