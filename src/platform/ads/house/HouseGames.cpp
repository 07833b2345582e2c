/*
 * Keeps the fixed catalogue of promoted games and builds the address a press on an ad opens, by
 * appending slug and placement to the portal's query.
 */
#include "platform/ads/house/HouseGames.h"

namespace tav::house {

const std::vector<HouseGame>& houseGames() {
    static const std::vector<HouseGame> games{
        {"petal-parlour", "Petal Parlour", "Arrange bouquets for a village of brides", 0xff8fb8, 0xb985ff,
         0xd9407a, Emblem::Flower},
        {"moonlit-bakery", "Moonlit Bakery", "Frost, stack and sprinkle till sunrise", 0xffb36b, 0xff7aa8,
         0xc8553d, Emblem::Cupcake},
        {"starlight-stables", "Starlight Stables", "Groom, braid and ride your dream pony", 0x7fc8ff,
         0x9a7bff, 0x4b5bd6, Emblem::Star},
    };
    return games;
}

std::string portalAddressFor(const std::string& portal, const HouseGame& game, const std::string& placement) {
    const char joiner = portal.find('?') == std::string::npos ? '?' : '&';
    return portal + joiner + "game=" + game.slug + "&placement=" + placement;
}

} // namespace tav::house
