#pragma once
// Opening addresses from inside a web page: each accepted one in a new browser window.
#include "platform/net/LinkOpener.h"

#include <functional>
#include <memory>
#include <string>

namespace tav {

/// Opens http and https addresses (LinkOpener refuses the rest with its log line) in a new window with no
/// way back to the game's page (noopener), whatever window the game names: replacing the page itself
/// would end the game.
class BrowserLinkOpener final : public LinkOpener {
  public:
    /// Opens the address in a new window; false when the page refused it.
    using OpenWindow = std::function<bool(const std::string& url)>;

    explicit BrowserLinkOpener(OpenWindow open) : _open(std::move(open)) {}

  private:
    bool launch(const std::string& url, const std::string& window) override;
    OpenWindow _open;
};

/// The page's window.open (js/links.js). Browser build only.
std::shared_ptr<LinkOpener> makeBrowserLinkOpener();

} // namespace tav
