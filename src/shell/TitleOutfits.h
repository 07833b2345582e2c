#pragma once
// The eleven outfits the title's dolls cycle through: frames of the dress layers, the hair layers and the
// four accessory slots (23 shows no accessory).
#include "makeover/DollRecords.h"

#include <array>

namespace tav::game {

inline constexpr std::array<DressRecord, 11> TITLE_OUTFITS{{
    {2, 2, 4, 15, 23, 23},
    {3, 12, 23, 9, 20, 23},
    {4, 3, 2, 23, 13, 23},
    {5, 5, 7, 23, 18, 23},
    {6, 11, 23, 10, 21, 23},
    {7, 4, 3, 14, 23, 23},
    {8, 6, 23, 8, 19, 23},
    {9, 7, 1, 23, 12, 23},
    {10, 8, 6, 23, 17, 23},
    {11, 9, 23, 23, 22, 11},
    {12, 10, 5, 23, 16, 23},
}};

/// The second title doll is always this many outfits ahead of the first.
inline constexpr int SECOND_DOLL_OFFSET = 5;

} // namespace tav::game
