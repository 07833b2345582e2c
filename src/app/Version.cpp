/*
 * Builds the version line from the settings constants, without a newline.
 */
#include "app/Version.h"

#include "BuildCommit.h"
#include "BuildSettings.h"

namespace tav::app {

std::string versionText() {
    return std::string("tavirelle ") + settings::VERSION + " (commit " + settings::COMMIT + ")";
}

} // namespace tav::app
