#pragma once
// Steps the wardrobe's handlers share: the panel's items, turning the panel, and glows. (Its controls are
// wired with `listen` from makeover/MakeupControls.h.)
#include "dressup/WardrobePanel.h"

namespace tav::game {

/// The library symbol of the sparkle a choice makes.
inline constexpr std::string_view SPARKLE_SYMBOL = "Glitr";

/// Item `number` of the page, when the panel shows that page.
DisplayObject* panelItem(const GameRoot& root, const PanelPage& page, int number);

/// The object glows when its filter list is exactly the root's `glow1`, and has no filters otherwise. An
/// object that already shows what is asked is left alone (so it is not drawn again).
void setGlow(const GameRoot& root, DisplayObject* object, bool glowing);

/// Neither the object nor anything in it takes pointer events any more (or again).
void setPointerEnabled(DisplayObject* object, bool enabled);

/// Sends the panel through its passing frame to `page`, then wires the page's items (addDressUpFun).
void turnPanel(GameRoot& root, int page);

} // namespace tav::game
