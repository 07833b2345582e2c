/*
 * Assembles the tracked links for both the live buttons and the prepared settings, so a change to
 * the query here reaches them all.
 */
#include "promo/TrackedLink.h"

#include "BuildSettings.h"
#include "promo/Settings.h"

namespace tav::promo {

std::string trackedLink(std::string_view base, std::string_view path, std::string_view campaign,
                        std::string_view host, std::string_view placement) {
    std::string link;
    // The fixed query text takes 14 + 12 + 38 = 64 characters, so 80 spare ones let the appends
    // run without reallocating.
    link.reserve(base.size() + path.size() + campaign.size() + host.size() + placement.size() + 80);
    // No separator is added, so a non-empty path must bring its own leading slash.
    link.append(base).append(path);
    link.append("?utm_campaign=").append(campaign);
    link.append("&utm_source=").append(host);
    link.append("&utm_medium=game_referral&utm_content=").append(placement);
    return link;
}

std::string portalLink(std::string_view path, std::string_view placement, std::string_view host) {
    return trackedLink(settings::PORTAL_URL, path, Settings::GAME_NAME, host, placement);
}

std::string gamePagePath(std::string_view pageName) {
    return std::string("/play/").append(pageName);
}

} // namespace tav::promo
