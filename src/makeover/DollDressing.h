#pragma once
// Dressing a doll clip: its dress, hair and accessory part clips stopped on the frames of an outfit.
#include "makeover/DollRecords.h"

#include <array>
#include <string_view>

namespace tav {
class Container;
}

namespace tav::game {

/// The four accessory slots of a doll, in the order of a DressRecord's accessory fields. (`dress` and
/// `dress1` show the dress frame, `hair` and `bhair` the hair frame.)
inline constexpr std::array<std::string_view, 4> ACCESSORY_SLOTS{"acc", "acc1", "acc2", "acc3"};

/// Stops every part clip of `doll` on the outfit's frame. Parts the doll lacks are skipped.
void dressDoll(Container& doll, const DressRecord& outfit);

} // namespace tav::game
