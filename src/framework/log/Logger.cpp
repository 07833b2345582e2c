/*
 * Sends one click record per call as an HTTP POST and echoes it to the web console without waiting
 * for an answer. logClick takes the shared logger from Globals and passes on to log, which fills a
 * request, hooks an error listener to a fresh loader and starts it.
 */
#include "framework/log/Logger.h"

#include "BuildSettings.h"
#include "framework/global/Globals.h"
#include "platform/events/IOErrorEvent.h"
#include "platform/net/WebLoader.h"

#include <exception>

namespace tav::fw {

std::string Logger::defaultEndpoint() {
    return std::string("http://") + settings::LOGGING_HOST + SCRIPT_PATH;
}

Logger::Logger(std::string game_name, std::string domain_url, std::string endpoint)
    : _endpoint(std::move(endpoint)), _game_name(std::move(game_name)), _domain_url(std::move(domain_url)) {}

bool Logger::log(const std::string& zone, const std::string& button) {
    try {
        WebRequest request(_endpoint, WebMethod::POST);
        request.fields = {{VAR_NAME_BUTTON_NAME, button},
                          {VAR_NAME_DOMAIN_URL, _domain_url},
                          {VAR_NAME_GAME_NAME, _game_name},
                          {VAR_NAME_GAME_ZONE, zone}};
        // The loader keeps itself alive while its request is in flight; nothing here keeps it after.
        auto loader = std::make_shared<WebLoader>();
        // The listener is attached before load, and it captures a copy of the messenger instead of
        // this, so a late failure can be reported even after the Logger is gone.
        loader->addEventListener(IOErrorEvent::IO_ERROR,
                                 Listener::make([messenger = _messenger](IOErrorEvent&) {
                                     messenger.show("Received IOErrorEvent");
                                 }));
        loader->load(request);
    } catch (const std::exception&) {
        // Failures signalled later by the event do not change the result.
        return false;
    }
    _messenger.webConsoleShow("Logged [" + _game_name + "] [" + _domain_url + "] [" + zone + "] [" + button +
                              "]");
    return true;
}

void Logger::logClick(const std::string& zone, const std::string& button) {
    if (auto logger = Globals::getLogger()) logger->log(zone, button);
}

} // namespace tav::fw
