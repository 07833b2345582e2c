/*
 * Fills both ad slots of a runtime in one go, so the two extensions come from the same kind of
 * network. For the house kind, both share one network object, which also gets first look at
 * pointer input.
 */
#include "platform/ads/InstallAdNetworks.h"

#include "platform/Runtime.h"
#include "platform/ads/NoAdNetwork.h"
#include "platform/ads/ScriptAdNetwork.h"
#include "platform/ads/house/HouseExtensions.h"

namespace tav {

std::shared_ptr<house::HouseAdNetwork> installAdNetworks(Runtime& runtime, AdNetworkKind kind,
                                                         house::HouseAdOptions houseOptions) {
    Services& services = runtime.services();
    // Removes the filter of an earlier house network, which would otherwise stay in force after a
    // switch to another kind.
    runtime.setPointerFilter(nullptr);
    switch (kind) {
    case AdNetworkKind::None:
        services.admob = std::make_shared<NoAdMob>();
        services.adColony = std::make_shared<NoAdColony>();
        return nullptr;
    case AdNetworkKind::Script:
        services.admob = std::make_shared<ScriptAdMob>();
        services.adColony = std::make_shared<ScriptAdColony>();
        return nullptr;
    case AdNetworkKind::House: {
        auto network = house::HouseAdNetwork::create(runtime, std::move(houseOptions));
        services.admob = house::HouseAdMob::create(network);
        services.adColony = house::HouseAdColony::create(network);
        // A strong pointer in the filter would keep the network alive until the filter is
        // replaced. Once the network is gone, the filter returns false and the stage gets the
        // pointer.
        std::weak_ptr<house::HouseAdNetwork> weak = network;
        runtime.setPointerFilter([weak](const InputEvent& input) {
            auto alive = weak.lock();
            return alive && alive->takeCoverPointer(input);
        });
        return network;
    }
    }
    return nullptr;
}

} // namespace tav
