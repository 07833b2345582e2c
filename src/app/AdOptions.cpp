/*
 * Turns the command line's ad options into the runtime's ad-settings address and the house
 * network's options, then has the networks installed.
 */
#include "app/AdOptions.h"

#include "BuildSettings.h"
#include "platform/Runtime.h"
#include "platform/ads/InstallAdNetworks.h"

#include <cmath>

namespace tav::app {

std::shared_ptr<house::HouseAdNetwork> installAds(Runtime& runtime, const AdOptions& options) {
    runtime.services().adSettingsAddress = options.settingsUrl;
    house::HouseAdOptions house;
    house.portalUrl = settings::AD_PORTAL_URL;
    // Seconds become whole milliseconds, rounded: 60 gives 60000, 0.0004 gives 0.
    house.capMs = static_cast<std::int64_t>(std::llround(options.capSeconds * 1000));
    return installAdNetworks(runtime, options.kind, std::move(house));
}

} // namespace tav::app
