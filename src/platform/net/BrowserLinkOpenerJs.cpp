// The page side of the link opener: calls into js/links.js (linked with --js-library). Browser build only.
#include "platform/net/BrowserLinkOpener.h"

extern "C" {
/// 1 when the page handed the address to a new window.
int tav_links_open(const char* url);
}

namespace tav {

std::shared_ptr<LinkOpener> makeBrowserLinkOpener() {
    return std::make_shared<BrowserLinkOpener>(
        [](const std::string& url) { return tav_links_open(url.c_str()) != 0; });
}

} // namespace tav
