#pragma once
// The command line's ad options, as both hosts take them.
#include "platform/ads/AdNetworks.h"

#include <memory>
#include <string>

namespace tav {
class Runtime;
namespace house {
class HouseAdNetwork;
}
} // namespace tav

namespace tav::app {

struct AdOptions {
    /// Which networks the run gets (--ads); the hosts' own default when not given.
    AdNetworkKind kind = AdNetworkKind::None;
    /// At most one full-screen house ad per this many seconds (--ad-cap).
    double capSeconds = 60;
    /// Replaces the whole ad-settings address for the run (--ad-settings-url); empty: the build's.
    std::string settingsUrl;
};

/// Installs the networks of `options` and the ad-settings address into the runtime's services; returns the
/// house network when that is the kind.
std::shared_ptr<house::HouseAdNetwork> installAds(Runtime& runtime, const AdOptions& options);

} // namespace tav::app
