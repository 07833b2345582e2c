/*
 * Throws the AdError behind each unsupported call, with wording that tells the two networks apart.
 */
#include "platform/ads/NoAdNetwork.h"

#include "platform/ads/AdError.h"

namespace tav {

void NoAdMob::unsupported() {
    throw AdError("the ad network is not supported on this device");
}

void NoAdColony::unsupported() {
    throw AdError("the video ad network is not supported on this device");
}

} // namespace tav
