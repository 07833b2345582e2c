#include "platform/ads/house/HouseExtensions.h"

namespace tav::house {

// The network holds its extensions weakly: they belong to the runtime's services, and it to them.
std::shared_ptr<HouseAdMob> HouseAdMob::create(std::shared_ptr<HouseAdNetwork> network) {
    std::shared_ptr<HouseAdMob> admob(new HouseAdMob(network));
    std::weak_ptr<HouseAdMob> weak = admob;
    network->setAdMobSink([weak](AdMobEvent& e) {
        if (auto me = weak.lock()) me->dispatchEvent(e);
    });
    return admob;
}

std::shared_ptr<HouseAdColony> HouseAdColony::create(std::shared_ptr<HouseAdNetwork> network) {
    std::shared_ptr<HouseAdColony> adColony(new HouseAdColony(network));
    std::weak_ptr<HouseAdColony> weak = adColony;
    network->setAdColonySink([weak](AdColonyEvent& e) {
        if (auto me = weak.lock()) me->dispatchEvent(e);
    });
    return adColony;
}

} // namespace tav::house
