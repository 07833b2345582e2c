/*
 * Builds the prepared promotion links once, during static initialisation, with the same link
 * builder the live buttons use.
 */
#include "promo/Settings.h"

#include "BuildSettings.h"
#include "promo/Placements.h"
#include "promo/TrackedLink.h"

namespace tav::promo {

namespace {
std::string prepared(std::string_view path, std::string_view placement) {
    return trackedLink(settings::PORTAL_URL, path, Settings::GAME_NAME, Settings::SETTINGS_HOST, placement);
}
std::string thumb(int n) {
    // For n = 2 the placement is "thumb2", without the zone that thumbPlacement() puts in front.
    return prepared(gamePagePath(promotedGame(n)), "thumb" + std::to_string(n));
}
} // namespace

// Defined first: the links below read it while the program starts.
const std::string Settings::SETTINGS_HOST;
const std::string Settings::LOGO_URL = prepared(PORTAL_HOME, "logo");
const std::string Settings::LOGO_PARTENER_URL = settings::PARTNER_PORTAL;
const std::string Settings::PLAY_OTHER_GAMES_URL = prepared(PORTAL_HOME, "more_games_button");
// These calls run before main(), so promotedGame() must not depend on another file's dynamically
// initialised data.
const std::string Settings::THUMB_1 = thumb(1);
const std::string Settings::THUMB_2 = thumb(2);
const std::string Settings::THUMB_3 = thumb(3);
const std::string Settings::THUMB_4 = thumb(4);

} // namespace tav::promo
