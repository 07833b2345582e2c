// The picture the window shows as its icon: the generated 64-pixel icon, a tile with clear corners.
#include "BuildSettings.h"
#include "platform/io/Png.h"

#include <gtest/gtest.h>

namespace tav {
namespace {

TEST(WindowIconTest, IsTheGeneratedIconWithClearCornersAndAnOpaqueMiddle) {
    const std::optional<BitmapData> icon = readPng(std::string(settings::ASSET_DIR) + "/icon.png");
    ASSERT_TRUE(icon) << "run tools/icon/make_icon.py";
    EXPECT_EQ(icon->width(), 64);
    EXPECT_EQ(icon->height(), 64);
    for (auto [x, y] : {std::pair{0, 0}, {63, 0}, {0, 63}, {63, 63}})
        EXPECT_EQ(icon->pixel(x, y) >> 24, 0u) << x << "," << y;
    EXPECT_EQ(icon->pixel(32, 40) >> 24, 255u);
}

} // namespace
} // namespace tav
