#pragma once
// Reading the rotation interval, which arrives as text from the ad settings.
#include <cstdint>
#include <string_view>

namespace tav::game {

/// The interval the rotation runs at when the settings give none that can be used.
inline constexpr std::int64_t FALLBACK_AD_INTERVAL_MS = 6000;
/// The longest interval a timer takes (about 24.8 days); longer ones are cut to it.
inline constexpr std::int64_t LONGEST_AD_INTERVAL_MS = 2147483647;

struct AdInterval {
    std::int64_t ms = FALLBACK_AD_INTERVAL_MS;
    /// The text was not a finite number of at least one millisecond, so the fallback is used: an interval
    /// of 0 or less would run the rotation on every frame.
    bool fellBack = false;
};

/// The text as a number of milliseconds (blanks around it allowed, rounded to whole milliseconds).
AdInterval readAdInterval(std::string_view text);

} // namespace tav::game
