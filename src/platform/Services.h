#pragma once
// The platform services a host installs for the game: sound, web requests, opening addresses, saving files.
// Each service is an interface with a real backend and a stand-in; a runtime without a host gets the
// stand-ins, so code and tests never find a service missing. Each service's accessor fills an empty field
// through serviceOrStandIn() (Runtime.h).
#include <memory>
#include <string>

namespace tav {

class SoundSystem; // media/SoundSystem.h
class WebClient;   // net/WebClient.h
class LinkOpener;  // net/LinkOpener.h
class SaveDialog;  // io/SaveDialog.h

struct Services {
    std::shared_ptr<SoundSystem> sound;
    std::shared_ptr<WebClient> web;
    std::shared_ptr<LinkOpener> links;
    std::shared_ptr<SaveDialog> saves;
    /// The address the app's root file was loaded from ("file:///.../clips/"), as the game may ask for it.
    std::string rootAddress;
};

} // namespace tav
