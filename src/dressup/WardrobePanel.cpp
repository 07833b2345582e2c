/*
 * Maps the panel's current frame to a page, and an item's category and number to an outfit field
 * and sparkle point. A choice passes through shownPage, then fieldFor, then sparklePoint, with
 * nothing cached between calls.
 */
#include "dressup/WardrobePanel.h"

#include "shell/GameRoot.h"

#include <cstddef>

namespace tav::game {

namespace {
// Numbers not listed fall through to ACC2_FIELD, so 12, 13 and 16 to 22 all share that layer and
// replace one another.
const OutfitField& accessoryField(int number) {
    if (number <= 7) return ACC_FIELD;
    switch (number) {
    case 8:
    case 9:
    case 10:
    case 14:
    case 15:
        return BAG_FIELD;
    case 11:
        return ACC3_FIELD;
    default:
        return ACC2_FIELD;
    }
}

// In the order of OUTFIT_FIELDS.
constexpr std::array<Point, OUTFIT_FIELDS.size()> SPARKLE_POINTS{{
    {574, 313},
    {586, 130},
    {580, 221},
    {573, 321},
    {580, 163},
    {574, 118},
}};
} // namespace

const PanelPage* panelPage(int frame) {
    // Frames count from 1 and the array from 0: frame 6 reads index 5, while the passing frame 7
    // gives null.
    return frame >= 1 && frame <= PANEL_PAGES ? &PANEL[static_cast<std::size_t>(frame - 1)] : nullptr;
}

const OutfitField& fieldFor(ItemCategory category, int number) {
    switch (category) {
    case ItemCategory::Dresses:
        return DRESS_FIELD;
    case ItemCategory::Hairstyles:
        return HAIR_FIELD;
    case ItemCategory::Accessories:
        break;
    }
    return accessoryField(number);
}

Point sparklePoint(const OutfitField& field) {
    // Fields are matched by their member pointer, so a copy of a field finds its point as well.
    for (std::size_t k = 0; k < OUTFIT_FIELDS.size(); ++k)
        if (OUTFIT_FIELDS[k].frame == field.frame) return SPARKLE_POINTS[k];
    return {};
}

Clip* wardrobeDoll(const GameRoot& root) {
    return root.childClip("doll");
}

Clip* itemPanel(const GameRoot& root) {
    Clip* bg = root.childClip("bg");
    return bg ? bg->getChildAs<Clip>("panel") : nullptr;
}

const PanelPage* shownPage(const GameRoot& root) {
    Clip* panel = itemPanel(root);
    return panel ? panelPage(panel->currentFrame()) : nullptr;
}

} // namespace tav::game
