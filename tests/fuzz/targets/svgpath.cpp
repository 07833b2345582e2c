// SVG path data: any text parses into a path or an error with an offset.
#include "FuzzTarget.h"

#include "platform/display/SvgPath.h"

TAV_FUZZ_TARGET(svgpath) {
    tav::SvgPathResult result = tav::parseSvgPath(tav::fuzz::textOf(bytes));
    if (!result.ok() && result.error.find("path data") == std::string::npos) __builtin_trap();
}
