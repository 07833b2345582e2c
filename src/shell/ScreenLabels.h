#pragma once
// The root clip's screens: frame numbers and labels. The screen machine decides by label, the per-screen
// wiring by frame number; this table binds the two.
#include <string_view>

namespace tav::game {

namespace frames {
inline constexpr int START = 1; ///< left at once, never shown
inline constexpr int START_PAGE = 2;
inline constexpr int STORY = 3;
inline constexpr int LEVEL_SELECT = 4;
inline constexpr int MAKEUP = 5;
inline constexpr int WARDROBE = 6;
inline constexpr int CAMERA = 7;
inline constexpr int SHOW_PAGE = 8;
inline constexpr int COUNT = 8;
} // namespace frames

namespace labels {
inline constexpr std::string_view START_PAGE = "startpage";
inline constexpr std::string_view STORY = "storyline";
inline constexpr std::string_view LEVEL_SELECT = "levelselect";
inline constexpr std::string_view MAKEUP = "gamepage1";
inline constexpr std::string_view WARDROBE = "gamepage2";
inline constexpr std::string_view CAMERA = "gamepage3";
inline constexpr std::string_view SHOW_PAGE = "showpage";
} // namespace labels

} // namespace tav::game
