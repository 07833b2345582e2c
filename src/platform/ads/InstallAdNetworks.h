#pragma once
// Installing one kind of ad network into a runtime's services.
#include "platform/ads/AdNetworks.h"
#include "platform/ads/house/HouseAdNetwork.h"

#include <memory>

namespace tav {

/// Fills the runtime's two ad slots with the networks of `kind`. The house network also takes the pointer
/// while one of its full-screen ads is shown; it is returned (hosts show its stages), otherwise null.
std::shared_ptr<house::HouseAdNetwork> installAdNetworks(Runtime& runtime, AdNetworkKind kind,
                                                         house::HouseAdOptions houseOptions = {});

} // namespace tav
