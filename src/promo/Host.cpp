#include "promo/Host.h"

#include "platform/Runtime.h"
#include "platform/io/DebugLog.h"
#include "platform/net/Address.h"

namespace tav::promo {

std::optional<std::string> hostOf(std::string_view address) {
    const std::size_t scheme = address.find("://");
    if (scheme == std::string_view::npos) return std::nullopt;
    std::string_view rest = address.substr(scheme + 3);
    // The piece up to the next "://" (a second one ends the piece the host is taken from).
    rest = rest.substr(0, rest.find("://"));
    return std::string(rest.substr(0, rest.find('/')));
}

std::string host() {
    Runtime* runtime = Runtime::current();
    const std::string address = runtime ? runtime->services().rootAddress : std::string();
    if (std::optional<std::string> found = hostOf(address)) return *found;
    // The one line stands for the error's stack trace: where it came from and why.
    trace("Error at tav::promo::host(): the root address \"" + printableAddress(address) +
          "\" has no \"://\", so the links name no host");
    return {};
}

} // namespace tav::promo
