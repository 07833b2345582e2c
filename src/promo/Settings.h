#pragma once
// The promotion settings as class-wide constants. Only GAME_NAME is read by the game (the portal logo and
// the preloader section); the links here record what the portal expects for each placement.
#include <string>
#include <string_view>

namespace tav::promo {

class Settings {
  public:
    /// The host the prepared links carry; nothing ever gives it a value, so they carry none.
    static const std::string SETTINGS_HOST;
    static constexpr std::string_view GAME_NAME = "tavirelle";
    /// The portal's home page with placement "logo".
    static const std::string LOGO_URL;
    /// The home page of a partner game portal (another site than the partner logo's).
    static const std::string LOGO_PARTENER_URL;
    /// The portal's home page with placement "more_games_button".
    static const std::string PLAY_OTHER_GAMES_URL;
    static constexpr bool TRANSITION_ENABLE = false;
    /// The promoted games' pages with placements "thumb1" to "thumb4".
    static const std::string THUMB_1;
    static const std::string THUMB_2;
    static const std::string THUMB_3;
    static const std::string THUMB_4;
    static constexpr bool TWEEN_THUMBS = true;
};

} // namespace tav::promo
