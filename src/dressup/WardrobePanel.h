#pragma once
// The wardrobe's item panel as the code sees it: which items each of its six pages holds, which outfit
// field an item is filed into, and where a choice's sparkle appears.
#include "makeover/DollDressing.h"
#include "platform/core/Geometry.h"

#include <array>
#include <string>
#include <string_view>

namespace tav {
class Clip;
class DisplayObject;
} // namespace tav

namespace tav::game {

class GameRoot;

enum class ItemCategory { Dresses, Hairstyles, Accessories };

/// One page of the panel: its items are named `prefix` followed by the numbers first..last.
struct PanelPage {
    int frame;
    ItemCategory category;
    std::string_view prefix;
    int first;
    int last;

    std::string item(int number) const { return std::string(prefix) + std::to_string(number); }
};

inline constexpr int PANEL_PAGES = 6;
/// The panel's frame that paging passes through on its way to the target page.
inline constexpr int PASSING_FRAME = 7;

inline constexpr std::array<PanelPage, PANEL_PAGES> PANEL{{
    {1, ItemCategory::Dresses, "dress", 2, 7},
    {2, ItemCategory::Dresses, "dress", 8, 12},
    {3, ItemCategory::Hairstyles, "hair", 2, 9},
    {4, ItemCategory::Hairstyles, "hair", 10, 12},
    {5, ItemCategory::Accessories, "acc", 1, 11},
    {6, ItemCategory::Accessories, "acc", 12, 22},
}};

/// The page on panel frame `frame`, or null for a frame that is no page.
const PanelPage* panelPage(int frame);

/// The outfit field an item of the category with this number goes to. Accessories by number: 1 to 7 the
/// `acc` layer, 8, 9, 10, 14 and 15 the bag layer `acc1`, 11 `acc3`, and 12, 13 and 16 on `acc2`.
const OutfitField& fieldFor(ItemCategory category, int number);

/// Where the sparkle of a choice in `field` is placed in `cont`.
Point sparklePoint(const OutfitField& field);

/// The wardrobe's controls as its handlers reach them (null when the screen does not place them).
Clip* wardrobeDoll(const GameRoot& root);
Clip* itemPanel(const GameRoot& root);
/// The page the panel shows, or null (no panel, or passing between pages).
const PanelPage* shownPage(const GameRoot& root);

} // namespace tav::game
