/*
 * Builds a warning as one text line from a source name and a list of values, then hands it to
 * trace.
 */
#include "framework/warnings/Warning.h"

#include "platform/io/DebugLog.h"

namespace tav::fw {

std::string Warning::line(std::string_view from, Args values) {
    std::string out = "[";
    out += from;
    out += "] Warning:";
    for (const Value& v : values) {
        out += ' ';
        out += v.toString();
    }
    return out;
}

void Warning::show(std::string_view from, Args values) {
    trace(line(from, values));
}

} // namespace tav::fw
