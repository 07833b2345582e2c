/*
 * Lists a display subtree as text, each row pairing an object's path and state with its bounds in
 * the topmost ancestor's coordinates.
 */
#include "app/TreeDump.h"

#include "app/ObjectPath.h"
#include "platform/display/Clip.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace tav::app {

namespace {

std::string number(double v) {
    v = std::round(v * 100) / 100;
    if (v == 0) v = 0; // no "-0"
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", v);
    std::string s = buffer;
    // The two decimals guarantee a point, so stripping zeros can't eat into whole digits: "10.00"
    // becomes "10." and then "10", while "2.50" becomes "2.5".
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
}

} // namespace

void dumpTree(std::ostream& out, DisplayObject& object, const DisplayObject& root) {
    forEachInTree(object, [&](DisplayObject& o) {
        const Rect b = o.getBounds(o.topAncestor());
        out << pathOf(o, root) << '\t' << o.classInfo().name << '\t';
        if (Clip* clip = o.asClip())
            out << clip->currentFrame() << '/' << clip->totalFrames();
        else
            out << '-';
        out << '\t' << (o.visible() ? "visible" : "hidden") << '\t' << number(o.alpha()) << '\t'
            << number(b.x) << ' ' << number(b.y) << ' ' << number(b.width) << ' ' << number(b.height) << '\n';
    });
}

} // namespace tav::app
