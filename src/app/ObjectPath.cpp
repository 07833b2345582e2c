/*
 * Translates between slash-separated paths and display objects, and searches for points where the
 * pointer meets an object. resolvePath walks down from the root and pathOf walks up to it; the
 * "#N" steps that one writes are read by the other. The two point searches share gridPoints but
 * ask different questions: findShapePoint tests the object's own shape, while findTapPoint asks
 * the stage what it would hit.
 */
#include "app/ObjectPath.h"

#include "platform/display/Container.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace tav::app {

namespace {

// Empty pieces are kept: "a//b" gives "a", "" and "b". pathSyntaxError depends on that to notice
// stray slashes.
std::vector<std::string_view> splitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t slash = path.find('/', start);
        parts.push_back(
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return parts;
}

// Shown leaves under `o`, back to front (the order they are drawn in).
void collectLeaves(DisplayObject& o, std::vector<DisplayObject*>& out) {
    // Returning here drops the whole branch, so a child of a hidden container is left out even
    // when its own visible flag is set.
    if (!o.visible() || o.maskedObject()) return;
    if (Container* c = o.asContainer()) {
        for (const auto& child : c->children())
            collectLeaves(*child, out);
    } else {
        out.push_back(&o);
    }
}

// Cell centres of an n x n grid over `r`, nearest to the centre of `r` first.
std::vector<Point> gridPoints(const Rect& r, int n) {
    // The half steps put points in the middle of cells: with a width of 90 and n of 9 the columns
    // lie at 5, 15 and so on to 85 from the left edge. An odd n has a cell centred on the
    // rectangle itself.
    std::vector<Point> points;
    points.reserve(static_cast<std::size_t>(n * n));
    for (int row = 0; row < n; ++row)
        for (int col = 0; col < n; ++col)
            points.push_back({r.x + r.width * (col + 0.5) / n, r.y + r.height * (row + 0.5) / n});
    const Point c{r.x + r.width / 2, r.y + r.height / 2};
    // Squared distance sorts in the same order as distance and needs no root.
    auto dist = [c](Point p) { return (p.x - c.x) * (p.x - c.x) + (p.y - c.y) * (p.y - c.y); };
    // Many cells lie equally far from the centre. A stable sort leaves those in row and column
    // order, so the same bounds give the same sequence of points.
    std::stable_sort(points.begin(), points.end(), [&](Point a, Point b) { return dist(a) < dist(b); });
    return points;
}

// A search that finds nothing costs up to 33 x 33 = 1089 point tests besides the one at the
// centre.
constexpr int SHAPE_GRID = 33;

// A "#N" step: the child at index N. Nothing for a plain name; -1 for a "#" not followed by a number.
std::optional<int> childIndexStep(std::string_view part) {
    if (part.empty() || part.front() != '#') return std::nullopt;
    std::string_view digits = part.substr(1);
    int n = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // Overflowing numbers, "#2x" and "#-1" all end up as -1 along with a bare "#".
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || n < 0) return -1;
    return n;
}

} // namespace

std::string pathSyntaxError(std::string_view path) {
    if (path.empty()) return "empty path";
    // The dot is special just as the whole path; in "a/." it is looked up as an ordinary child
    // name.
    if (path == ".") return {};
    for (std::string_view part : splitPath(path)) {
        if (part.empty())
            return "path \"" + std::string(path) +
                   "\" has an empty name (a leading, trailing or double \"/\")";
        // An empty optional does not equal -1, so plain names pass this test.
        if (childIndexStep(part) == -1)
            return "path \"" + std::string(path) + "\": \"" + std::string(part) +
                   "\" is not a child number (\"#\" and a whole number from 0)";
    }
    return {};
}

PathLookup resolvePath(DisplayObject& root, std::string_view path) {
    // Checking the form first means that the index used below cannot be negative.
    if (std::string err = pathSyntaxError(path); !err.empty()) return {nullptr, err};
    if (path == ".") return {&root, {}};
    DisplayObject* current = &root;
    std::string walked = ".";
    for (std::string_view part : splitPath(path)) {
        Container* container = current->asContainer();
        std::optional<int> index = childIndexStep(part);
        DisplayObject* next = !container ? nullptr
                              : index    ? container->getChildAt(*index)
                                         : container->getChildByName(part);
        if (!next) {
            std::string why = !container ? "is a " + current->classInfo().name + ", which has no children"
                              : index    ? "has " + std::to_string(container->numChildren()) +
                                            " children, so no child " + std::string(part)
                                      : "has no child named \"" + std::string(part) + "\"";
            return {nullptr, "no object \"" + std::string(path) + "\": \"" + walked + "\" " + why};
        }
        current = next;
        // Keeps the path of the last object reached, for the error text: if "panel/ok" fails at
        // its second step, the message says what "panel" lacks.
        walked = walked == "." ? std::string(part) : walked + "/" + std::string(part);
    }
    return {current, {}};
}

std::string pathOf(const DisplayObject& object, const DisplayObject& root) {
    std::vector<std::string> names;
    const DisplayObject* o = &object;
    for (; o && o != &root; o = o->parent()) {
        if (!o->name().empty()) {
            names.push_back(o->name());
        } else {
            // The 0 stands in for an object without a parent. It is not seen by the caller,
            // because the walk then runs off the top and the result is empty.
            names.push_back("#" + std::to_string(o->parent() ? o->parent()->getChildIndex(o) : 0));
        }
    }
    // A null here means that the walk passed the topmost object without meeting `root`.
    if (!o) return {};
    if (names.empty()) return ".";
    std::string out;
    for (auto it = names.rbegin(); it != names.rend(); ++it)
        out += (out.empty() ? "" : "/") + *it;
    return out;
}

bool isShown(const DisplayObject& object) {
    if (!object.stage()) return false;
    for (const DisplayObject* o = &object; o; o = o->parent())
        if (!o->visible()) return false;
    return true;
}

std::optional<Point> findShapePoint(const DisplayObject& target) {
    // Measured against the top ancestor and not a stage, as the target need not be on one.
    const Rect bounds = target.getBounds(target.topAncestor());
    auto onShape = [&](Point p) { return target.hitTestPoint(p.x, p.y, true); };
    const Point centre{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    // Tried before the test for empty bounds, so an object with no area still gets this one
    // chance.
    if (onShape(centre)) return centre;
    if (bounds.isEmpty()) return std::nullopt;
    for (Point p : gridPoints(bounds, SHAPE_GRID))
        if (onShape(p)) return p;
    return std::nullopt;
}

std::optional<Point> findTapPoint(Stage& stage, DisplayObject& target) {
    if (target.stage() != &stage || !isShown(target)) return std::nullopt;
    Container* targetContainer = target.asContainer();
    const Rect stageArea{0, 0, stage.stageWidth(), stage.stageHeight()};
    auto reaches = [&](Point p) {
        if (!stageArea.contains(p)) return false;
        DisplayObject* hit = stage.hitTarget(p);
        // A press on anything inside a container counts as reaching it, while any other object
        // must be the hit itself.
        return targetContainer ? targetContainer->contains(hit) : hit == &target;
    };

    std::vector<DisplayObject*> leaves;
    collectLeaves(target, leaves);
    // The leaves come in drawing order; reversed, those in front, which their siblings cover
    // least, are tried first.
    std::reverse(leaves.begin(), leaves.end());
    for (DisplayObject* leaf : leaves) {
        Rect bounds = leaf->getBounds(&stage);
        if (bounds.isEmpty()) continue;
        Point centre{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
        if (reaches(centre)) return centre;
        // The coarse grid costs 81 tests and often suffices; the fine one follows if it fails. On
        // bounds 90 wide the points lie 10 apart, then about 2.7.
        for (int n : {9, 33})
            for (Point p : gridPoints(bounds, n))
                if (reaches(p)) return p;
    }
    return std::nullopt;
}

} // namespace tav::app
