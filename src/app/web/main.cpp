// The browser build's program: the page calls main with its address's query parameters as "name=value"
// arguments, once the packed files are in place; the game then runs on the page's animation frames.
#include "app/web/Page.h"
#include "app/web/WebHost.h"
#include "platform/io/DebugLog.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The one host of the page; it lives as long as the page.
std::unique_ptr<tav::app::web::WebHost> host;

EM_BOOL animationFrame(double nowMs, void*) {
    return host->animationFrame(nowMs) ? EM_TRUE : EM_FALSE;
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void tav_web_pointer(int kind, double x, double y, double left, double top, double width,
                                          double height) {
    if (host) host->pointer(kind, x, y, left, top, width, height);
}

EMSCRIPTEN_KEEPALIVE void tav_web_key(int down, const char* key) {
    if (host) host->key(down != 0, key);
}

EMSCRIPTEN_KEEPALIVE void tav_web_back() {
    if (host) host->back();
}
}

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::vector<std::string> problems;
    tav::app::web::PageOptions options = tav::app::web::parsePageOptions(args, problems);
    host = std::make_unique<tav::app::web::WebHost>(std::move(options));
    if (!host->start()) {
        tav_page_exit(2);
        return 2;
    }
    for (const std::string& problem : problems)
        tav::trace("web: " + problem);
    emscripten_request_animation_frame_loop(animationFrame, nullptr);
    return 0;
}
