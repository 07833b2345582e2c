#pragma once
// What the show page and its saved picture are made of.
#include <array>
#include <cstdint>
#include <string_view>

namespace tav::game {

/// Where the page moves the thumbnail pair it does not offer on a visit: off the left edge of the stage.
inline constexpr double THUMB_OFF_STAGE_X = -200;

/// The saved picture: the root drawn from the stage's top-left corner onto opaque white.
inline constexpr int SAVED_PICTURE_WIDTH = 800;
inline constexpr int SAVED_PICTURE_HEIGHT = 600;
inline constexpr std::uint32_t SAVED_PICTURE_BACKGROUND = 0xFFFFFFFF;
inline constexpr int SAVED_PICTURE_QUALITY = 100;
inline constexpr const char* SAVED_PICTURE_NAME = "tavirelle.jpg";

/// The page's controls, hidden while the picture is drawn, in the order they are hidden. The display
/// doll's arrows are not among them: the picture shows them.
inline constexpr std::array<std::string_view, 9> HIDDEN_IN_PICTURE{
    "replay", "saveBtn", "more_btn", "mute_btn", "facbtn", "t1", "t2", "t3", "t4"};

} // namespace tav::game
