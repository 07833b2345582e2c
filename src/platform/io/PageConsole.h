#pragma once
// The bridge to the web page that hosts the game, when there is one: lines written here reach the page's
// own console. Desktop and headless hosts install none, so callers fall back to the debug log.
#include <memory>
#include <string_view>

namespace tav {

/// A host's way into the hosting page's console. The line is handed over as text, never run as script.
class PageConsole {
  public:
    PageConsole() = default;
    PageConsole(const PageConsole&) = delete;
    PageConsole& operator=(const PageConsole&) = delete;
    virtual ~PageConsole();

    virtual void writeLine(std::string_view line) = 0;
};

/// Whether the current runtime's host has a bridge to a hosting page (Services::page). False without a
/// runtime.
bool hasPageConsole();
/// Writes the line to the page's console; false, writing nothing, when there is no bridge.
bool writeToPageConsole(std::string_view line);

/// The bridge to the page's "console.log" (js/console.js). Browser build only.
std::shared_ptr<PageConsole> makeBrowserPageConsole();

} // namespace tav
