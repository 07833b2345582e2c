// The remote ad settings: one GET at start-up; its reply (or its failure, with the built-in fallbacks)
// starts the banner and the rotation.
#include "ads/AdSettings.h"

#include "BuildSettings.h"
#include "ads/RootListener.h"
#include "platform/Runtime.h"
#include "platform/events/IOErrorEvent.h"
#include "platform/io/DebugLog.h"
#include "platform/net/Json.h"
#include "platform/net/WebLoader.h"
#include "shell/GameRoot.h"

#include <stdexcept>

namespace tav::game {

std::string defaultAdSettingsAddress() {
    return std::string("http://") + settings::AD_SETTINGS_HOST +
           "/gsettings/new/fla_and.php?appid=gildenhollow";
}

WebRequest adSettingsRequest() {
    std::string address;
    std::chrono::milliseconds timeout{0};
    // Without a current runtime both values keep their empty state, an empty address and a
    // time-out of 0, and the build's own values are used below.
    if (Runtime* runtime = Runtime::current()) {
        address = runtime->services().adSettingsAddress;
        timeout = runtime->services().adSettingsTimeout;
    }
    WebRequest request(address.empty() ? defaultAdSettingsAddress() : address);
    // Zero or a negative time-out counts as not set, so a runtime cannot ask for an endless wait
    // this way.
    request.timeout =
        timeout.count() > 0 ? timeout : std::chrono::milliseconds(settings::AD_SETTINGS_TIMEOUT_MS);
    request.maxReplyBytes = AD_SETTINGS_MAX_BYTES;
    return request;
}

namespace {

/// A member of the settings object as text: texts as they are, other values as JSON. A missing member (or
/// an element that is no object) gives no value.
std::optional<std::string> memberText(const nlohmann::json& element, const char* key) {
    // The type is checked first because find by key is only meaningful on an object.
    if (!element.is_object()) return std::nullopt;
    auto it = element.find(key);
    if (it == element.end()) return std::nullopt;
    // dump would put quotes around a text, so texts are taken directly. The number 6000 and the
    // text "6000" therefore both give 6000, while a JSON null gives the text "null" and not a
    // missing value.
    return it->is_string() ? it->get<std::string>() : it->dump();
}

std::string shown(const std::optional<std::string>& value) {
    return value ? *value : "undefined";
}

} // namespace

void GameRoot::phpcall() {
    trace("phpcall");
    // The member holds the loader after this method returns. Both listeners are added before load,
    // so neither outcome can arrive unheard.
    adSettingsLoader = std::make_shared<WebLoader>();
    adSettingsLoader->addEventListener(Event::COMPLETE, rootListener(*this, &GameRoot::onLoaderComplete));
    adSettingsLoader->addEventListener(IOErrorEvent::IO_ERROR, rootListener(*this, &GameRoot::onERR));
    adSettingsLoader->load(adSettingsRequest());
}

void GameRoot::onLoaderComplete(Event& e) {
    // A target that is not a WebLoader gives an empty text, which the other overload handles like
    // any unusable reply.
    auto* loader = e.targetAs<WebLoader>();
    onLoaderComplete(loader ? std::string_view(loader->data()) : std::string_view());
}

void GameRoot::onLoaderComplete(std::string_view replyText) {
    try {
        // Everything from here to adStartSequence runs inside the try, so whatever is thrown as a
        // std::exception ends as one log line.
        const nlohmann::json jsonArray = parseJson(replyText);
        trace("onLoaderComplete");
        trace("loader.data: =  " + std::string(replyText));
        trace("jsonArray length=" + (jsonArray.is_array() ? std::to_string(jsonArray.size()) : "undefined"));
        trace("jsonArray = " + jsonArray.dump());
        // Only the first element is read, and front on an empty array is undefined, so this test
        // has to come before it.
        if (!jsonArray.is_array() || jsonArray.empty())
            throw std::runtime_error("the reply has no first element");
        const nlohmann::json& first = jsonArray.front();
        const auto banner = memberText(first, "admob_banner");
        const auto interstitial = memberText(first, "admob_interstitial");
        const auto interval = memberText(first, "timervalue");
        trace("1 = " + shown(banner));
        trace("2 = " + shown(interstitial));
        trace("3 = " + shown(interval));
        // Missing members become empty texts. For example [{"admob_banner":"a","timervalue":8000}]
        // gives the banner id "a", the interval "8000" and an empty interstitial id.
        glob_ban_id = banner.value_or("");
        glob_time_val = interval.value_or("");
        glob_int_id = interstitial.value_or("");
        // The three values must be set before this call, which reads the banner id and the
        // interval at once; the interstitial id is read later, on each turn.
        adStartSequence();
    } catch (const std::exception& error) {
        trace(std::string("ERR onLoaderComplete = ") + error.what());
    }
}

void GameRoot::onERR(IOErrorEvent& e) {
    trace("onERR(): " + e.text());
    // A failed request takes the build's ids in place of the reply's and then follows the same
    // start as a good reply.
    glob_ban_id = settings::ADMOB_BANNER_ID;
    glob_int_id = settings::ADMOB_INTERSTITIAL_ID;
    glob_time_val = "6000";
    adStartSequence();
}

} // namespace tav::game
