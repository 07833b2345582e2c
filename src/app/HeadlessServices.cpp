/*
 * Gives the runtime its sound, web, link and save services, the address of its clips and its ads
 * in a single call, all chosen by the options.
 */
#include "app/HeadlessServices.h"

#include "app/AdOptions.h"
#include "platform/Runtime.h"
#include "platform/io/SaveDialog.h"
#include "platform/media/SilentSoundSystem.h"
#include "platform/media/Sound.h"
#include "platform/net/Address.h"
#include "platform/net/LinkOpener.h"
#include "platform/net/WebClient.h"

#include <filesystem>

namespace tav::app {

void installHeadlessServices(Runtime& runtime, const HeadlessOptions& options) {
    installSoundSystem(runtime, std::make_shared<SilentSoundSystem>(options.assetsDir));
    Services& services = runtime.services();
    services.web = makeStubWebClient(runtime);
    services.links = makeRecordingLinkOpener();
    if (!options.saveDir.empty())
        services.saves = makeSaveDialog(runtime, SaveOptions{.saveDir = options.saveDir});
    else
        services.saves = makeRecordingSaveDialog(runtime);
    // An assetsDir of "assets" or "assets/" gives the path "assets/clips" alike, since the path
    // operator adds a separator where one is needed.
    services.rootAddress = fileAddressOf(std::filesystem::path(options.assetsDir) / "clips");
    (void)installAds(runtime, options.ads);
}

} // namespace tav::app
