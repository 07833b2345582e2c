/*
 * Builds a panel's link from its number: 2 pairs promotedGame(2) with placement "simple|thumb2".
 */
#include "promo/ThumbPanels.h"

#include "promo/Host.h"
#include "promo/Placements.h"
#include "promo/TrackedLink.h"

namespace tav::promo {

std::string ThumbPanel::link() const {
    return portalLink(gamePagePath(promotedGame(_game)), thumbPlacement(_game), host());
}

} // namespace tav::promo
