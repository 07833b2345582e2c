/*
 * Reads an interval from text as whole milliseconds, with a flag that tells whether the fallback
 * was used.
 */
#include "ads/AdInterval.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace tav::game {

AdInterval readAdInterval(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {FALLBACK_AD_INTERVAL_MS, true};
    const auto last = text.find_last_not_of(" \t\r\n");
    const std::string number(text.substr(first, last - first + 1));

    char* end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    // The whole trimmed text must be a number: "3e4" reads as 30000, "30000 ms" falls back.
    const bool whole = end == number.c_str() + number.size();
    if (!whole || !std::isfinite(value)) return {FALLBACK_AD_INTERVAL_MS, true};
    const double rounded = std::round(value);
    // Tested after rounding: 0.5 becomes 1 and passes, 0.4 becomes 0 and falls back.
    if (rounded < 1) return {FALLBACK_AD_INTERVAL_MS, true};
    if (rounded > static_cast<double>(LONGEST_AD_INTERVAL_MS)) return {LONGEST_AD_INTERVAL_MS, false};
    return {static_cast<std::int64_t>(rounded), false};
}

} // namespace tav::game
