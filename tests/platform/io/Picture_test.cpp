// Pictures of objects, and their JPEG and PNG encodings.
#include "platform/io/Jpeg.h"
#include "platform/io/Picture.h"
#include "platform/io/Png.h"

#include "../render/Scenes.h"
#include "platform/io/DebugLog.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tav {
namespace {

using namespace test;

// Draws display objects into bitmaps and checks chosen pixels, then takes bitmaps through the JPEG
// and PNG encoders and back. Pixels are ARGB with colour premultiplied by alpha. JPEG is lossy, so
// its colours are compared within a tolerance of 3, while PNG must return the same values. Bad
// input gives an empty result, which the tests check as false.
TEST(PictureTest, TheRootIsDrawnInItsOwnFrameOverTheBackgroundAndCutToTheSize) {
    auto root = group(
        {rectShape(-50, -50, 100, 100, Color{0xFF0000, 1}), rectShape(790, 590, 30, 30, Color{0x0000FF, 1})});
    // Neither setting may show in the picture. If they did, the red square would start at x = 300
    // - 3 * 50 = 150, and pixel (0, 0) would be white.
    root->setPosition(300, 200);
    root->setScaleX(3);
    BitmapData p = drawObjectToBitmap(*root, 800, 600, WHITE);
    ASSERT_EQ(p.width(), 800);
    ASSERT_EQ(p.height(), 600);
    EXPECT_EQ(p.pixel(0, 0), RED);
    // The square spans -50 to 50, so this pixel and the next one checked lie on either side of its
    // edge.
    EXPECT_EQ(p.pixel(49, 49), RED);
    EXPECT_EQ(p.pixel(51, 51), WHITE);
    EXPECT_EQ(p.pixel(799, 599), BLUE);
    EXPECT_EQ(p.pixel(400, 300), WHITE);
    // A transparent background stays transparent where nothing is drawn.
    EXPECT_EQ(drawObjectToBitmap(*root, 100, 100, 0).pixel(70, 70), 0u);
}

TEST(PictureTest, DrawingAPictureLeavesTheDirtyFlagsForTheStageRenderer) {
    Stage stage;
    auto box = rectShape(0, 0, 10, 10, Color{0xFF0000, 1});
    stage.addChild(box);
    // Both flags are cleared first, so that the move below is the sole cause of any dirt found at
    // the end.
    stage.clearDirty();
    box->clearDirty();
    box->setX(5);
    (void)drawObjectToBitmap(stage, 20, 20, WHITE);
    // If drawing a picture cleared these, the stage renderer would miss the move to x = 5.
    EXPECT_TRUE(box->isDirty());
    EXPECT_TRUE(stage.hasDirtyDescendant());
}

TEST(JpegTest, EncodesAPictureThatDecodesToTheSameSizeAndColours) {
    BitmapData p(800, 600, WHITE);
    for (int y = 100; y < 300; ++y)
        for (int x = 200; x < 500; ++x)
            p.setPixel(x, y, RED);
    std::vector<std::uint8_t> jpeg = encodeJpeg(p, 100);
    ASSERT_GT(jpeg.size(), 4u);
    EXPECT_EQ(jpeg[0], 0xFF); // start of image
    EXPECT_EQ(jpeg[1], 0xD8);
    EXPECT_EQ(jpeg[jpeg.size() - 2], 0xFF); // end of image
    EXPECT_EQ(jpeg[jpeg.size() - 1], 0xD9);
    auto info = readJpegInfo(jpeg);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->width, 800);
    EXPECT_EQ(info->height, 600);
    auto back = decodeJpeg(jpeg);
    ASSERT_TRUE(back);
    // Both samples lie well away from the red block's edges, where JPEG blurs colours.
    EXPECT_TRUE(near(back->pixel(350, 200), RED, 3));
    EXPECT_TRUE(near(back->pixel(50, 50), WHITE, 3));
    // Lower quality makes fewer bytes.
    EXPECT_LT(encodeJpeg(p, 10).size(), jpeg.size());
}

TEST(JpegTest, AQualityOutOfRangeIsClampedWithALogLine) {
    BitmapData p(16, 16, 0xFF336699);
    DebugLog& log = debugLog();
    log.setCapture(true);
    log.clearCaptured();
    // The declarators are evaluated left to right, which fixes the order of the two log lines. The
    // encodings compared below run after capture is off and use valid qualities.
    const auto high = encodeJpeg(p, 500), low = encodeJpeg(p, -3);
    log.setCapture(false);
    EXPECT_EQ(high, encodeJpeg(p, 100));
    EXPECT_EQ(low, encodeJpeg(p, 1));
    EXPECT_EQ(log.captured(),
              (std::vector<std::string>{"encodeJpeg: quality 500 is outside 1..100, using 100",
                                        "encodeJpeg: quality -3 is outside 1..100, using 1"}));
}

TEST(JpegTest, TransparentPixelsKeepTheirColourAndBadBytesAreNotAPicture) {
    BitmapData p(16, 16, 0x80800000); // red at half opacity, premultiplied
    auto back = decodeJpeg(encodeJpeg(p, 100));
    ASSERT_TRUE(back);
    // JPEG has no alpha, so premultiplication is undone: 0x80 * 255 / 0x80 gives full red 255, not
    // a darkened 128.
    EXPECT_TRUE(near(back->pixel(8, 8), RED, 3));
    EXPECT_FALSE(readJpegInfo({1, 2, 3}));
    EXPECT_FALSE(decodeJpeg({}));
    // A bitmap without pixels encodes to no bytes at all.
    EXPECT_TRUE(encodeJpeg(BitmapData(0, 0), 90).empty());
}

TEST(PngTest, RoundTripsThroughBytesAndFiles) {
    BitmapData p(7, 5, WHITE);
    p.setPixel(1, 2, 0xFF123456);
    // PNG stores colour without premultiplication, so red 0x40 at alpha 0x80 is written as 127 or
    // 128 and must round back: 128 * 128 / 255 is about 64, which is 0x40.
    p.setPixel(6, 4, 0x80400000);
    p.setPixel(0, 0, 0);
    std::vector<std::uint8_t> png = encodePng(p);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    auto back = decodePng(png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 7);
    EXPECT_EQ(back->pixel(1, 2), 0xFF123456u);
    EXPECT_EQ(back->pixel(6, 4), 0x80400000u);
    EXPECT_EQ(back->pixel(0, 0), 0u);

    test::TempFolder temp;
    const std::string path = (temp / "picture.png").string();
    WriteResult written = writePng(p, path);
    ASSERT_TRUE(written) << written.error;
    EXPECT_EQ(written.path, path);
    auto file = readPng(path);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->pixel(1, 2), 0xFF123456u);

    WriteResult bad = writePng(p, "/nonexistent-folder/x.png");
    EXPECT_FALSE(bad);
    // The error names the path, so a caller can show it as it is.
    EXPECT_NE(bad.error.find("/nonexistent-folder/x.png"), std::string::npos) << bad.error;
    EXPECT_FALSE(readPng("/nonexistent-folder/x.png"));
    EXPECT_FALSE(decodePng({1, 2, 3}));
}

} // namespace
} // namespace tav
