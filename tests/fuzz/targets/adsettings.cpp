// The ad-settings reply: any bytes as the reply reach onLoaderComplete of a fresh game, which either
// starts the ads or writes one error line, and the next frame runs.
#include "FuzzTarget.h"

#include "BuildSettings.h"
#include "app/GameFactory.h"
#include "app/HeadlessHost.h"
#include "app/HeadlessServices.h"
#include "platform/Runtime.h"
#include "platform/io/DebugLog.h"
#include "platform/time/Clock.h"
#include "platform/timeline/ClipLibrary.h"
#include "shell/GameRoot.h"

#include <cstdlib>

namespace {

// The game's library, loaded once; every input gets a runtime and a root of its own.
const tav::ClipLibrary& gameLibrary() {
    static std::shared_ptr<tav::ClipLibrary> library = [] {
        tav::debugLog().useStream(nullptr);
        auto lib = tav::ClipLibrary::make();
        if (!lib->loadDirectory(std::string(tav::settings::ASSET_DIR) + "/clips").ok()) std::abort();
        return lib;
    }();
    return *library;
}

} // namespace

TAV_FUZZ_TARGET(adsettings) {
    const tav::ClipLibrary& library = gameLibrary();
    tav::VirtualClock clock(30);
    tav::Runtime runtime(clock);
    tav::app::HeadlessOptions options;
    options.assetsDir = tav::settings::ASSET_DIR;
    tav::app::installHeadlessServices(runtime, options);
    std::string error;
    auto root = std::dynamic_pointer_cast<tav::game::GameRoot>(
        tav::app::createGameRoot(library, runtime.stage(), error));
    if (!root) std::abort();
    root->onLoaderComplete(tav::fuzz::textOf(bytes));
    clock.advanceFrame();
    runtime.tick();
}
