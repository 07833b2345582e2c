/*
 * Gives a benchmark's runtime the app's headless services, reading assets from the build's asset
 * directory.
 */
#include "BenchGame.h"
#include "BuildSettings.h"
#include "app/HeadlessServices.h"

namespace tav::bench {

void installBenchServices(Runtime& runtime) {
    app::HeadlessOptions options;
    options.assetsDir = settings::ASSET_DIR;
    app::installHeadlessServices(runtime, options);
}

} // namespace tav::bench
