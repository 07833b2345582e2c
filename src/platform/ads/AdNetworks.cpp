#include "platform/ads/AdNetworks.h"

#include "platform/Runtime.h"
#include "platform/ads/NoAdNetwork.h"

namespace tav {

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

namespace {
template <class Interface, class Fallback>
std::shared_ptr<Interface> installedOr(std::shared_ptr<Interface> Services::*slot) {
    Runtime* runtime = Runtime::current();
    if (!runtime) return std::make_shared<Fallback>();
    auto& installed = runtime->services().*slot;
    if (!installed) installed = std::make_shared<Fallback>();
    return installed;
}
} // namespace

std::shared_ptr<AdMobExtension> sharedAdMob() {
    return installedOr<AdMobExtension, NoAdMob>(&Services::admob);
}

std::shared_ptr<AdColonyExtension> sharedAdColony() {
    return installedOr<AdColonyExtension, NoAdColony>(&Services::adColony);
}

} // namespace tav
