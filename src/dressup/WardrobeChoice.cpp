// Choosing and un-choosing the panel's items, the sparkle of a choice, and the glows that show what is
// chosen on the page the panel shows.
#include "dressup/WardrobeControls.h"
#include "dressup/WardrobePanel.h"
#include "makeover/MakeupControls.h"
#include "platform/display/Clip.h"
#include "platform/events/MouseEvent.h"
#include "platform/timeline/ClipLibrary.h"
#include "shell/GameRoot.h"

#include <algorithm>
#include <span>

namespace tav::game {

namespace {

/// The fields whose choices show on a page of the category, in the order their glows are given.
std::span<const OutfitField> fieldsOf(ItemCategory category) {
    switch (category) {
    case ItemCategory::Dresses:
        return {&DRESS_FIELD, 1};
    case ItemCategory::Hairstyles:
        return {&HAIR_FIELD, 1};
    case ItemCategory::Accessories:
        break;
    }
    return std::span<const OutfitField>(OUTFIT_FIELDS).subspan(2);
}

/// A new sparkle from the library in `cont`; null when either is missing.
std::shared_ptr<Clip> addSparkle(GameRoot& root) {
    auto* cont = root.getChildAs<Container>("cont");
    if (!cont || !root.library() || !root.library()->find(SPARKLE_SYMBOL)) return nullptr;
    return root.library()->create(SPARKLE_SYMBOL, cont);
}

} // namespace

void GameRoot::changeFun1(MouseEvent& e) {
    auto* item = e.currentTargetAs<DisplayObject>();
    const PanelPage* page = shownPage(*this);
    const int number = item && page ? numberAfter(item->name(), page->prefix) : 0;
    if (!page || number < page->first || number > page->last) return;
    clpSound("clk");
    std::shared_ptr<Clip> sparkle = addSparkle(*this);
    if (sparkle) Glitr1 = sparkle;
    sno = number;

    const OutfitField& field = fieldFor(page->category, sno);
    int& chosen = dressupArray1.*(field.frame);
    chosen = chosen == sno ? field.defaultFrame : sno;
    if (Clip* doll = wardrobeDoll(*this)) showOutfitField(*doll, field, chosen);
    if (sparkle) {
        const Point at = sparklePoint(field);
        sparkle->setPosition(at.x, at.y);
    }
    normalGlowFun();
}

// Every item of the page loses its glow, then the chosen ones get `glow1`. Each item is set once, to what
// it ends with, so that an item whose glow stays as it was is not drawn again.
void GameRoot::normalGlowFun() {
    const PanelPage* page = shownPage(*this);
    if (!page) return;
    const std::span<const OutfitField> fields = fieldsOf(page->category);
    for (int number = page->first; number <= page->last; ++number) {
        const bool chosen = std::any_of(fields.begin(), fields.end(), [&](const OutfitField& field) {
            return dressupArray1.*(field.frame) == number;
        });
        setGlow(*this, panelItem(*this, *page, number), chosen);
    }
}

void GameRoot::overFun1(MouseEvent& e) {
    setGlow(*this, e.currentTargetAs<DisplayObject>(), true);
}

void GameRoot::outFun1(MouseEvent&) {
    normalGlowFun();
    defaultPositionFun();
}

// The items stay where the art put them: hovering moves nothing, so there is nothing to put back.
void GameRoot::defaultPositionFun() {}

} // namespace tav::game
