#pragma once
// Naming display objects in scripts by instance-name paths from the root ("panel/button"; "." is the root;
// "#2" is the child at index 2), and finding where a pointer press really reaches an object.
#include "platform/core/Geometry.h"

#include <optional>
#include <string>
#include <string_view>

namespace tav {
class DisplayObject;
class Stage;
} // namespace tav

namespace tav::app {

/// What is wrong with the form of a path (empty, an empty name between slashes, a "#" step without a
/// number), or "" when it is well formed.
std::string pathSyntaxError(std::string_view path);

/// The object a path names, or null with `error` saying which name was not found.
struct PathLookup {
    DisplayObject* object = nullptr;
    std::string error;
};

/// Follows the path from `root` one step at a time; a name takes the first child of that name, "#N" the
/// child at index N (from 0, back to front).
PathLookup resolvePath(DisplayObject& root, std::string_view path);

/// The path of `object` from `root` ("." for the root itself); children without a name show as "#index".
/// Empty when the object is not under `root`.
std::string pathOf(const DisplayObject& object, const DisplayObject& root);

/// True when the object and all its ancestors are visible and it is on a stage.
bool isShown(const DisplayObject& object);

/// A stage point on the object's own drawn shape as its point test sees it (visibility, opacity and what
/// covers it do not matter): the centre of its bounds when that is on the shape, else the point of a 33x33
/// grid over its bounds nearest to the centre that is. Nothing when no such point exists.
std::optional<Point> findShapePoint(const DisplayObject& target);

/// A stage point inside the stage area where a press goes to `target` or one of its descendants, found by
/// trying the shown leaf objects (shapes, text, bitmaps) under `target`, front-most first: each one's bounds
/// centre, then a 9x9 and a 33x33 grid over its bounds, nearest to the centre first. Nothing when no such
/// point exists (hidden, covered, off-stage, or an object that takes no pointer events itself, like a shape).
std::optional<Point> findTapPoint(Stage& stage, DisplayObject& target);

} // namespace tav::app
