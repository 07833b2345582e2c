/*
 * Supplies the address behind each portal, social and partner button, while the base class arms
 * the control and asks for the link when a click arrives.
 */
#include "promo/PortalButtons.h"

#include "BuildSettings.h"
#include "platform/net/LinkOpener.h"
#include "promo/Host.h"
#include "promo/Network.h"
#include "promo/Placements.h"
#include "promo/TrackedLink.h"
#include "shell/GameRoot.h"

namespace tav::promo {

std::string Logo1::link() const {
    return portalLink(PORTAL_HOME, LOGO_PLACEMENT, host());
}

std::string MoreGames::link() const {
    // The frame is read at the click, so one button reports different screens; with no root above
    // it, frame 0 gives the empty placement.
    const game::GameRoot* root = game::gameRootOf(*this);
    return portalLink(PORTAL_HOME, moreGamesPlacement(root ? root->currentFrame() : 0), host());
}

std::string FaceBook::link() const {
    return settings::FACEBOOK_PAGE;
}

std::string PortalLogo::link() const {
    return portalLink(RIGHT_AFTER_HOST, PRELOADER_LOGO_PLACEMENT, host());
}

std::string PartnerLogo::link() const {
    return settings::PARTNER_SITE;
}

void PartnerLogo::follow() {
    (void)linkOpener().open(link(), std::string(Network::DEFAULT_WINDOW));
}

} // namespace tav::promo
