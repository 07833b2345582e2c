#pragma once
// Parser for SVG path data (the "d" attribute) into a VectorPath.
#include "platform/display/VectorPath.h"

#include <string>
#include <string_view>

namespace tav {

/// The parsed path, or an error. On an error `path` holds everything parsed before the faulty command
/// (what an SVG renderer would still draw).
struct SvgPathResult {
    VectorPath path;
    std::string error;
    bool ok() const { return error.empty(); }
};

/// Parses the full path-data grammar: every command in absolute and relative form, implicit repeats,
/// compact numbers ("-1-2", ".5.5", "1e-3") and arc flags without separators. Arcs become cubic béziers.
/// Errors read "bad path data at offset N: expected ..."; empty or blank data is "empty path data".
SvgPathResult parseSvgPath(std::string_view d);

} // namespace tav
