/*
 * Names the placements that promotion links carry and looks up promoted games by 1-based number.
 */
#include "promo/Placements.h"

#include "BuildSettings.h"
#include "promo/Network.h"

#include <array>
#include <cassert>

namespace tav::promo {

std::string_view moreGamesPlacement(int rootFrame) {
    static constexpr std::array<std::string_view, 7> BY_FRAME = {
        "titlescreen", "storyline", "level_select", "makeup", "dressup", "photo", "buttonEndscreen"};
    // Frames 2 to 8 map to entries 0 to 6, so frame 4 gives "level_select"; other frames give
    // empty text.
    if (rootFrame < 2 || rootFrame > 8) return {};
    return BY_FRAME[static_cast<std::size_t>(rootFrame - 2)];
}

std::string thumbPlacement(int n) {
    return std::string(THUMB_ZONE).append(Network::ZONE_DELIM).append("thumb").append(std::to_string(n));
}

std::string_view promotedGame(int n) {
    // The caller keeps n in range; 1 is the first entry.
    assert(n >= 1 && n <= PROMOTED_GAME_COUNT);
    return settings::PROMOTED_GAMES[n - 1];
}

} // namespace tav::promo
