#include "platform/net/BrowserLinkOpener.h"

#include "platform/io/DebugLog.h"
#include "platform/net/Address.h"

namespace tav {

bool BrowserLinkOpener::launch(const std::string& url, const std::string& window) {
    (void)window; // always a new window: see the class comment
    if (!_open(url)) {
        reportFailure(Severity::Error, "links", "the page refused to open " + printableAddress(url));
        return false;
    }
    trace("links: open " + printableAddress(url) + " in a new window");
    return true;
}

} // namespace tav
