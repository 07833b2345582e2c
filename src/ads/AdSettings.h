#pragma once
// Where the game fetches its ad settings, and what it asks for.
#include "platform/net/WebRequest.h"

#include <string>

namespace tav::game {

/// "http://HOST/gsettings/new/fla_and.php?appid=gildenhollow", HOST being the build's ad-settings host.
std::string defaultAdSettingsAddress();

/// The GET of the ad settings: to the runtime's adSettingsAddress when a host set one (--ad-settings-url,
/// tests), otherwise to the build's address; the build's time-out unless the runtime's services set one;
/// a reply bound far above any settings.
WebRequest adSettingsRequest();

/// No settings reply is anywhere near this long; a longer one is cut off and fails the request.
inline constexpr std::size_t AD_SETTINGS_MAX_BYTES = 64 * 1024;

} // namespace tav::game
