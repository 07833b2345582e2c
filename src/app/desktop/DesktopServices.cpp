/*
 * Picks one sound backend from the options and installs it, then fills the runtime's other service
 * slots directly. The sound backend and the clip library's address both start from the same assets
 * folder.
 */
#include "app/desktop/DesktopServices.h"

#include "platform/Runtime.h"
#include "platform/io/SaveDialog.h"
#include "platform/media/MixerSoundSystem.h"
#include "platform/media/SilentSoundSystem.h"
#include "platform/media/Sound.h"
#include "platform/net/Address.h"
#include "platform/net/LinkOpener.h"
#include "platform/net/WebClient.h"

#include <filesystem>

namespace tav::app {

void installDesktopServices(Runtime& runtime, const DesktopOptions& options) {
    std::shared_ptr<SoundSystem> sound;
    if (options.mute) {
        // Nobody reads the record of a muted desktop run, and it would grow for as long as the run lasts.
        sound = std::make_shared<SilentSoundSystem>(options.assetsDir, SilentSoundSystem::Recording::Off);
    } else {
        sound = std::make_shared<MixerSoundSystem>(options.assetsDir);
    }
    // Both branches fill the same base-class pointer, so a single install call serves either
    // backend; the pointer is moved, and `sound` is empty afterwards.
    installSoundSystem(runtime, std::move(sound));

    Services& services = runtime.services();
    services.web = makeWebClient(runtime);
    services.links = makeDesktopLinkOpener(runtime);
    SaveOptions saves;
    saves.saveDir = options.saveDir;
    services.saves = makeSaveDialog(runtime, std::move(saves));
    // std::filesystem joins the parts, so "data" and "data/" both lead to data/clips.
    services.rootAddress = fileAddressOf(std::filesystem::path(options.assetsDir) / "clips");
}

} // namespace tav::app
