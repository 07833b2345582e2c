#pragma once
// The tracked link format of the portal's pages: base address, path, then a fixed query naming the game,
// the embedding host and the placement of the button. Nothing in it is percent-encoded, so a placement
// such as "simple|thumb1" goes out with its "|" unchanged.
#include <string>
#include <string_view>

namespace tav::promo {

/// The portal's home page.
inline constexpr std::string_view PORTAL_HOME = "/";
/// No path at all: the query follows the host directly (the preloader's portal logo).
inline constexpr std::string_view RIGHT_AFTER_HOST = "";

/// `base` + `path` + "?utm_campaign=" + `campaign` + "&utm_source=" + `host` +
/// "&utm_medium=game_referral&utm_content=" + `placement`.
std::string trackedLink(std::string_view base, std::string_view path, std::string_view campaign,
                        std::string_view host, std::string_view placement);

/// The same on the build's portal with the game's campaign name (`Settings::GAME_NAME`).
std::string portalLink(std::string_view path, std::string_view placement, std::string_view host);

/// The path of a promoted game's page: "/play/" + its page name.
std::string gamePagePath(std::string_view pageName);

} // namespace tav::promo
