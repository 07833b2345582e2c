#pragma once
// Dressing a doll clip: its dress, hair and accessory layer clips stopped on the frames of an outfit.
#include "makeover/DollRecords.h"

#include <array>
#include <string_view>

namespace tav {
class Container;
}

namespace tav::game {

/// One field of an outfit: the doll layers it drives and the frame that shows nothing chosen.
struct OutfitField {
    std::string_view name; ///< the field's name, for log lines
    int DressRecord::*frame;
    std::array<std::string_view, 2> layers; ///< an empty second name for a field of one layer
    int defaultFrame;
};

/// The six fields in the order of a DressRecord, which is also the order in which a doll is dressed.
inline constexpr std::array<OutfitField, 6> OUTFIT_FIELDS{{
    {"dressFrame", &DressRecord::dressFrame, {"dress", "dress1"}, DEFAULT_OUTFIT_FRAME},
    {"hairFrame", &DressRecord::hairFrame, {"hair", "bhair"}, DEFAULT_OUTFIT_FRAME},
    {"accFrame", &DressRecord::accFrame, {"acc", ""}, NO_ACCESSORY_FRAME},
    {"acc1Frame", &DressRecord::acc1Frame, {"acc1", ""}, NO_ACCESSORY_FRAME},
    {"acc2Frame", &DressRecord::acc2Frame, {"acc2", ""}, NO_ACCESSORY_FRAME},
    {"acc3Frame", &DressRecord::acc3Frame, {"acc3", ""}, NO_ACCESSORY_FRAME},
}};

/// The fields by name, as the wardrobe files its choices.
inline constexpr const OutfitField& DRESS_FIELD = OUTFIT_FIELDS[0];
inline constexpr const OutfitField& HAIR_FIELD = OUTFIT_FIELDS[1];
inline constexpr const OutfitField& ACC_FIELD = OUTFIT_FIELDS[2];
inline constexpr const OutfitField& BAG_FIELD = OUTFIT_FIELDS[3];
inline constexpr const OutfitField& ACC2_FIELD = OUTFIT_FIELDS[4];
inline constexpr const OutfitField& ACC3_FIELD = OUTFIT_FIELDS[5];

/// Stops the field's layers of `doll` on `frame`, in the field's order (layers the doll lacks are skipped).
/// Their classes then apply their own rules to the doll (see dressup/DollLayers.h).
void showOutfitField(Container& doll, const OutfitField& field, int frame);

/// Stops every layer clip of `doll` on the outfit's frame, field by field: `dress`, `dress1`, `hair`,
/// `bhair`, `acc`, `acc1`, `acc2`, `acc3`. Layers the doll lacks are skipped.
void dressDoll(Container& doll, const DressRecord& outfit);

} // namespace tav::game
