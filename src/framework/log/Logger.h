#pragma once
// Click logging for framework games: one fire-and-forget HTTP POST per outbound click, to the publisher's
// logging script.
#include "framework/core/Object.h"
#include "framework/util/Messenger.h"

#include <string>

namespace tav::fw {

/// Sends click records (game name, domain link, zone, button) as form fields. Requests are neither
/// queued nor retried, and their answers are not read; a transport failure gives one line,
/// "[Logger] Message: Received IOErrorEvent".
class Logger : public Object {
    TAV_OBJECT_CLASS(Logger, tav::fw::Object, "framework.log")

  public:
    static constexpr const char* VAR_NAME_GAME_NAME = "game_name";
    static constexpr const char* VAR_NAME_DOMAIN_URL = "domain_url";
    static constexpr const char* VAR_NAME_BUTTON_NAME = "button_name";
    static constexpr const char* VAR_NAME_GAME_ZONE = "game_zone";
    static constexpr const char* SCRIPT_PATH = "/logging/log_script.php";

    /// The build's endpoint: plain HTTP to the logging host's SCRIPT_PATH.
    static std::string defaultEndpoint();

    Logger(std::string game_name, std::string domain_url, std::string endpoint = defaultEndpoint());

    /// Starts the POST and writes "Logged [game] [domain] [zone] [button]" at once, before any answer;
    /// true. False, with no line, when the request could not be started.
    bool log(const std::string& zone, const std::string& button);
    /// log() on the logger registered in Globals; nothing when there is none.
    static void logClick(const std::string& zone, const std::string& button);

    const std::string& endpoint() const { return _endpoint; }

  private:
    std::string _endpoint;
    std::string _game_name;
    std::string _domain_url;
    Messenger _messenger{"Logger"};
};

} // namespace tav::fw
