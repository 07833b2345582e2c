#include "promo/Network.h"

#include "platform/io/DebugLog.h"
#include "platform/net/Address.h"
#include "platform/net/WebRequest.h"

namespace tav::promo {

Network& Network::singleton() {
    static std::shared_ptr<Network> instance;
    if (!instance) instance = makeSingleton<Network>();
    return *instance;
}

Network::Network() {
    // The gateway reads the shared lock but accepts any construction: it holds nothing that a second
    // instance could get out of step with.
    (void)isLocked();
}

bool Network::gotoURL(const WebRequest* request, std::string_view window) {
    if (!request || request->url.empty()) return false;
    trace("Network: link " + printableAddress(request->url) + " in window " + printableAddress(window));
    return true;
}

bool Network::gotoURL(const WebRequest& request, std::string_view window) {
    return gotoURL(&request, window);
}

bool Network::gotoURL(std::string_view address, std::string_view window) {
    const WebRequest request{std::string(address)};
    return gotoURL(&request, window);
}

bool Network::outgoing(std::string_view zone, std::optional<std::string> second, bool flag) {
    (void)zone;
    (void)second;
    (void)flag;
    return false;
}

} // namespace tav::promo
