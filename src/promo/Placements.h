#pragma once
// Where each promotion link says it was clicked: the fixed placement of every button, and the promoted
// games behind the four thumbnail panels.
#include <string>
#include <string_view>

namespace tav::promo {

inline constexpr std::string_view LOGO_PLACEMENT = "logo";
inline constexpr std::string_view PRELOADER_LOGO_PLACEMENT = "preloader_logo";
/// The zone of the thumbnail panels' placements.
inline constexpr std::string_view THUMB_ZONE = "simple";
inline constexpr int PROMOTED_GAME_COUNT = 4;

/// The more-games button's placement on the root's frames 2 ("titlescreen") to 8 ("buttonEndscreen");
/// empty on any other frame.
std::string_view moreGamesPlacement(int rootFrame);

/// Thumbnail n (1 to 4): the zone and "thumb" + n joined by Network::ZONE_DELIM ("simple|thumb1").
std::string thumbPlacement(int n);

/// The portal page name of promoted game n (1 to 4), a setting of the build.
std::string_view promotedGame(int n);

} // namespace tav::promo
