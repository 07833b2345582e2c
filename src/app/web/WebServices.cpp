/*
 * Fills the runtime's service slots with their browser versions. Sound is chosen by the mute
 * option and goes in through installSoundSystem; the other services are assigned straight to their
 * slots. The root address is settled at the end, from the options or from the asset folder.
 */
#include "app/web/WebServices.h"

#include "BuildSettings.h"
#include "platform/Runtime.h"
#include "platform/io/DownloadSaveDialog.h"
#include "platform/io/PageConsole.h"
#include "platform/media/SilentSoundSystem.h"
#include "platform/media/Sound.h"
#include "platform/media/WebAudioSoundSystem.h"
#include "platform/net/Address.h"
#include "platform/net/BrowserLinkOpener.h"
#include "platform/net/FetchWebClient.h"

#include <filesystem>

namespace tav::app::web {

void makeWebServices(Runtime& runtime, const WebServicesOptions& options) {
    std::shared_ptr<SoundSystem> sound;
    if (options.mute)
        sound = std::make_shared<SilentSoundSystem>(options.assetsDir, SilentSoundSystem::Recording::Off);
    else
        sound = std::make_shared<WebAudioSoundSystem>(makePageAudioOutput(), options.assetsDir);
    // Both backends are held as a SoundSystem, so nothing after this point depends on whether the
    // page is muted.
    installSoundSystem(runtime, std::move(sound));

    Services& services = runtime.services();
    services.web = makeFetchWebClient(runtime);
    services.links = makeBrowserLinkOpener();
    services.saves = makeDownloadSaveDialog(runtime);
    services.page = makeBrowserPageConsole();
    const std::string assets =
        options.assetsDir.empty() ? std::string(settings::ASSET_DIR) : options.assetsDir;
    // With the asset folder "/assets" and no root address given, the result is the file address of
    // "/assets/clips".
    services.rootAddress = options.rootAddress.empty()
                               ? fileAddressOf(std::filesystem::path(assets) / "clips")
                               : options.rootAddress;
}

} // namespace tav::app::web
