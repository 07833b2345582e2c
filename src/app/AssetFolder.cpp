/*
 * Finds the asset folder from the place of the running binary, or falls back to the build's
 * folder.
 */
#include "app/AssetFolder.h"

#include "BuildSettings.h"

#include <filesystem>
#include <system_error>

namespace tav::app {

namespace fs = std::filesystem;

std::string assetsDirFor(const std::string& executable) {
    if (!executable.empty()) {
        std::error_code ec;
        // A binary at /opt/t/bin/tavirelle gives /opt/t/share/tavirelle once the ".." is folded
        // away.
        const fs::path installed = fs::path(executable).parent_path() / settings::ASSET_DIR_FROM_BINARY;
        if (fs::is_directory(installed / "clips", ec)) return installed.lexically_normal().string();
    }
    return settings::ASSET_DIR;
}

std::string defaultAssetsDir() {
    std::error_code ec;
    // Where this link cannot be read, ec is set and the empty path selects the build's folder.
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return assetsDirFor(ec ? std::string() : self.string());
}

} // namespace tav::app
