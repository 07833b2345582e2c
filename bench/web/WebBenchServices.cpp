#include "BenchGame.h"
#include "BuildSettings.h"
#include "app/web/WebServices.h"

namespace tav::bench {

// The game's own services in the page, muted: what a player's frames run on, less the sound.
void installBenchServices(Runtime& runtime) {
    app::web::WebServicesOptions options;
    options.assetsDir = settings::ASSET_DIR;
    options.mute = true;
    app::web::makeWebServices(runtime, options);
}

} // namespace tav::bench
