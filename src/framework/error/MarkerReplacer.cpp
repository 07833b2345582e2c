/*
 * Replaces markers in a text with values, from left to right. The constructor decides once whether
 * the marker works as a regular expression or as plain text, and replace() follows that choice.
 * Either way the text between matches is copied unchanged, and inserted values are not searched
 * for markers again.
 */
#include "framework/error/MarkerReplacer.h"

#include "platform/io/DebugLog.h"

// NOTE: GCC 12 reports a false "may be used uninitialized" inside libstdc++'s regex compiler when
// optimising with sanitizers; the warning is about the library's own code, not ours.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <regex>

namespace tav::fw {

MarkerReplacer::MarkerReplacer(std::string marker) : _marker(std::move(marker)) {
    try {
        // Built only to test the pattern; replace() compiles its own from the same string.
        std::regex check(_marker);
    } catch (const std::regex_error&) {
        reportFailure(Severity::Warning, "MarkerReplacer",
                      "the marker " + inQuotes(_marker) +
                          " is not a valid pattern; it is matched as plain text");
        _literal = true;
    }
}

std::string MarkerReplacer::replace(std::string_view text, const List& values) const {
    std::string out;
    std::size_t next = 0;
    auto valueOr = [&](std::string_view match) -> std::string {
        // When the values run out, the matched text stays: "% and %" with the single value 5 gives
        // "5 and %". Surplus values are ignored.
        if (next < values.size()) return values[next++].toString();
        return std::string(match);
    };

    if (_literal) {
        std::size_t from = 0;
        for (std::size_t at = text.find(_marker); at != std::string_view::npos;
             at = text.find(_marker, from)) {
            out.append(text.substr(from, at - from));
            out += valueOr(_marker);
            from = at + _marker.size();
        }
        out.append(text.substr(from));
        return out;
    }

    const std::regex pattern(_marker);
    // The iterator and its matches point into this string, so it must outlive the loop.
    const std::string subject(text);
    std::size_t from = 0;
    for (auto it = std::sregex_iterator(subject.begin(), subject.end(), pattern);
         it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        const auto at = static_cast<std::size_t>(m.position(0));
        out.append(subject, from, at - from);
        out += valueOr(m.str(0));
        from = at + static_cast<std::size_t>(m.length(0));
    }
    // Without a match `from` is still 0 and the whole text is returned.
    out.append(subject, from, std::string::npos);
    return out;
}

} // namespace tav::fw
