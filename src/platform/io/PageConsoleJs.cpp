// The page side of the console bridge: calls into js/console.js (linked with --js-library). Browser build
// only.
#include "platform/io/PageConsole.h"

#include <cstddef>

extern "C" {
void tav_console_write(const char* text, std::size_t size);
}

namespace tav {

namespace {
class BrowserPageConsole final : public PageConsole {
  public:
    void writeLine(std::string_view line) override { tav_console_write(line.data(), line.size()); }
};
} // namespace

std::shared_ptr<PageConsole> makeBrowserPageConsole() {
    return std::make_shared<BrowserPageConsole>();
}

} // namespace tav
