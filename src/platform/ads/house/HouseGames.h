#pragma once
// The publisher's other games that house ads promote, and where a press on their ad leads.
#include <cstdint>
#include <string>
#include <vector>

namespace tav::house {

/// The picture on a game's tile.
enum class Emblem { Flower, Cupcake, Star };

struct HouseGame {
    std::string slug;    ///< the game's name in portal addresses
    std::string title;   ///< shown on its ads
    std::string tagline; ///< one line under the title
    std::uint32_t from;  ///< background gradient, 0xRRGGBB
    std::uint32_t to;
    std::uint32_t accent; ///< the play button's text and the tile's emblem
    Emblem emblem;
};

/// The catalogue, in the order the ads take turns.
const std::vector<HouseGame>& houseGames();

/// The portal address an ad opens: `portal` with the game and the ad's placement in its query
/// ("http://portal/?game=petal-parlour&placement=banner").
std::string portalAddressFor(const std::string& portal, const HouseGame& game, const std::string& placement);

} // namespace tav::house
