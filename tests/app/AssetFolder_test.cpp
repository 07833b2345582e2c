// The default asset folder: beside an installed binary when it is there, else the build's own.
#include "app/AssetFolder.h"

#include "BuildSettings.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace tav::app {
namespace {

TEST(AssetFolderTest, AnInstalledBinaryFindsTheAssetsBesideItsFolder) {
    test::TempFolder prefix;
    std::filesystem::create_directories(prefix / "bin");
    const std::string binary = (prefix / "bin" / "tavirelle").string();
    EXPECT_EQ(assetsDirFor(binary), settings::ASSET_DIR) << "no clip library there yet";

    std::filesystem::create_directories(prefix / "share/tavirelle/clips");
    EXPECT_EQ(assetsDirFor(binary), (prefix / "share/tavirelle").string());
    EXPECT_EQ(assetsDirFor(""), settings::ASSET_DIR);
    // The test binary is not installed, so it is given the build's folder.
    EXPECT_EQ(defaultAssetsDir(), settings::ASSET_DIR);
}

} // namespace
} // namespace tav::app
