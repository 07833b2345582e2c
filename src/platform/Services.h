#pragma once
// The platform services a host installs for the game: sound, web requests, opening addresses, saving files.
// Each service is an interface with a real backend and a stand-in; a runtime without a host gets the
// stand-ins, so code and tests never find a service missing. Each service's accessor fills an empty field
// through serviceOrStandIn() (Runtime.h).
#include <chrono>
#include <memory>
#include <string>

namespace tav {

class SoundSystem;       // media/SoundSystem.h
class WebClient;         // net/WebClient.h
class LinkOpener;        // net/LinkOpener.h
class SaveDialog;        // io/SaveDialog.h
class AdMobExtension;    // ads/AdMobExtension.h
class AdColonyExtension; // ads/AdColonyExtension.h
class PageConsole;       // io/PageConsole.h

struct Services {
    std::shared_ptr<SoundSystem> sound;
    std::shared_ptr<WebClient> web;
    std::shared_ptr<LinkOpener> links;
    std::shared_ptr<SaveDialog> saves;
    /// The two ad-network extensions (ads/AdNetworks.h).
    std::shared_ptr<AdMobExtension> admob;
    std::shared_ptr<AdColonyExtension> adColony;
    /// The bridge to the hosting web page's console; null (no stand-in) for hosts that run in no page.
    std::shared_ptr<PageConsole> page;
    /// The address the app's root file was loaded from ("file:///.../clips/"), as the game may ask for it.
    std::string rootAddress;
    /// Where the game fetches its ad settings, and the request's time-out; empty and 0: the build's.
    std::string adSettingsAddress;
    std::chrono::milliseconds adSettingsTimeout{0};
};

} // namespace tav
