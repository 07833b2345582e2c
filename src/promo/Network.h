#pragma once
// The link gateway: every promotion link of the game, and the framework's outside pages, are handed to the
// one shared Network. It opens no page; it writes each link it is handed to the debug log and answers
// whether it was handed a request at all.
#include "framework/util/BaseSingleton.h"

#include <optional>
#include <string>
#include <string_view>

namespace tav {
struct WebRequest;
}

namespace tav::promo {

class Network : public fw::BaseSingleton {
    TAV_OBJECT_CLASS(Network, tav::fw::BaseSingleton, "promo")

  public:
    /// Joins a zone and an item in a placement ("simple" "|" "thumb1").
    static constexpr std::string_view ZONE_DELIM = "|";
    static constexpr std::string_view ZONE_SUFFIX_DELIM = "_";
    /// A new browser window.
    static constexpr std::string_view DEFAULT_WINDOW = "_blank";

    /// The one shared gateway.
    static Network& singleton();

    /// Writes "Network: link <address> in window <window>" and answers true; answers false for no request
    /// (a null one, or an empty address).
    bool gotoURL(const WebRequest* request, std::string_view window = DEFAULT_WINDOW);
    bool gotoURL(const WebRequest& request, std::string_view window = DEFAULT_WINDOW);
    bool gotoURL(std::string_view address, std::string_view window = DEFAULT_WINDOW);

    /// A zone's outgoing link (the framework's logo button and units): sends nothing and answers false, so
    /// the caller logs the click itself.
    bool outgoing(std::string_view zone, std::optional<std::string> second = std::nullopt, bool flag = true);

    /// Made only by singleton(); public for std::make_shared.
    Network();
};

} // namespace tav::promo
