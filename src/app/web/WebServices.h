#pragma once
// The platform services of the web host.
#include <string>

namespace tav {
class Runtime;
}

namespace tav::app::web {

struct WebServicesOptions {
    /// The asset folder in the page's file system (sounds/ and clips/); empty: the build's.
    std::string assetsDir;
    /// Sound off for the run (mute=1): the silent backend keeps time, nothing is heard.
    bool mute = false;
    /// Where the game's root file came from, as the game may ask for it (the page's own address, so that
    /// links name the site's host); empty: the asset folder's file address, as on the desktop.
    std::string rootAddress;
};

/// Fills every service slot for a game in a web page: sound through Web Audio (or the silent backend when
/// muted), web requests through the browser's fetch, addresses opened in a new window, saves offered as
/// downloads, the bridge to the page's console, and the clip library's address.
void makeWebServices(Runtime& runtime, const WebServicesOptions& options);

} // namespace tav::app::web
