#pragma once
// A listing of a display subtree for scripts and for debugging art: one line per object, tab-separated.
#include <ostream>

namespace tav {
class DisplayObject;
}

namespace tav::app {

/// Writes `object` and everything below it, parents before children, one line each:
/// PATH  CLASS  FRAME/TOTAL (clips) or -  visible|hidden  ALPHA  X Y W H
/// PATH is the object's path from `root` (with "#N" steps for unnamed children), CLASS its class's short
/// name, visible or hidden its own visibility flag, and X Y W H its bounds on the stage (strokes included).
/// Numbers are written with at most two decimals, without trailing zeros.
void dumpTree(std::ostream& out, DisplayObject& object, const DisplayObject& root);

} // namespace tav::app
