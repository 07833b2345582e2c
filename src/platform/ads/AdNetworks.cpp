/*
 * Turns network names into kinds and back, and hands out the current runtime's two ad extensions.
 * An empty slot is filled on first use, so later calls get the same object back with its
 * listeners.
 */
#include "platform/ads/AdNetworks.h"

#include "platform/Runtime.h"
#include "platform/ads/NoAdNetwork.h"

namespace tav {

// Matches exactly and with case, so "House" gives nullopt and the caller picks the fallback.
std::optional<AdNetworkKind> parseAdNetworkKind(std::string_view name) {
    if (name == "none") return AdNetworkKind::None;
    if (name == "house") return AdNetworkKind::House;
    if (name == "script") return AdNetworkKind::Script;
    return std::nullopt;
}

const char* toString(AdNetworkKind kind) {
    switch (kind) {
    case AdNetworkKind::None:
        return "none";
    case AdNetworkKind::House:
        return "house";
    case AdNetworkKind::Script:
        return "script";
    }
    return "?";
}

std::shared_ptr<AdMobExtension> sharedAdMob() {
    return serviceOrStandIn(&Services::admob, [](Runtime*) -> std::shared_ptr<AdMobExtension> {
        return std::make_shared<NoAdMob>();
    });
}

std::shared_ptr<AdColonyExtension> sharedAdColony() {
    return serviceOrStandIn(&Services::adColony, [](Runtime*) -> std::shared_ptr<AdColonyExtension> {
        return std::make_shared<NoAdColony>();
    });
}

} // namespace tav
