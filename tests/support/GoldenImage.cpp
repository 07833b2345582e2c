/*
 * Compares a picture pixel by pixel with a stored PNG and turns the result into a gtest assertion.
 * In update mode the picture is written as the new golden image and no comparison takes place.
 * Otherwise the golden image is loaded, the sizes are checked, and the pixels beyond the channel
 * tolerance are counted against the pixel allowance. Each failed comparison goes through
 * writeOutputs, which saves images for inspection and returns text to append to the failure
 * message.
 */
#include "support/GoldenImage.h"

#include "platform/io/Png.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace tav::test {

namespace {

namespace fs = std::filesystem;

// Returns a signed int so that subtracting two channels can go below zero before std::abs.
int channelOf(std::uint32_t p, int shift) {
    return static_cast<int>((p >> shift) & 0xFF);
}

// The largest gap in any one channel, alpha included: 0xFF102030 against 0xFF122030 gives 2.
int maxChannelDifference(std::uint32_t a, std::uint32_t b) {
    int d = 0;
    for (int shift : {0, 8, 16, 24})
        d = std::max(d, std::abs(channelOf(a, shift) - channelOf(b, shift)));
    return d;
}

bool updating() {
    // Only the exact value "1" turns updating on; unset, empty or other values leave it off.
    const char* v = std::getenv("TAVIRELLE_UPDATE_GOLDEN");
    return v && std::string(v) == "1";
}

// Differing pixels in red, the rest as a faded grey copy of the expected picture.
BitmapData differenceImage(const BitmapData& expected, const BitmapData& actual, int tolerance) {
    // Both pictures must have the same size, since one pair of coordinates indexes both;
    // matchesGolden checks this before it passes an expected picture on.
    BitmapData diff(actual.width(), actual.height(), 0xFFFFFFFF);
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x) {
            const std::uint32_t a = actual.pixel(x, y), e = expected.pixel(x, y);
            if (maxChannelDifference(a, e) > tolerance) {
                diff.setPixel(x, y, 0xFFFF0000);
            } else {
                // Keeps a quarter of the darkness: an average of 0 becomes 255 - 255 / 4 = 192 and
                // 255 stays 255, so red stands out against the pale copy.
                const int grey = 255 - (255 - (channelOf(e, 16) + channelOf(e, 8) + channelOf(e, 0)) / 3) / 4;
                const auto g = static_cast<std::uint32_t>(grey);
                diff.setPixel(x, y, 0xFF000000u | (g << 16) | (g << 8) | g);
            }
        }
    return diff;
}

std::string writeOutputs(const std::string& name, const BitmapData& actual, const BitmapData* expected,
                         int tolerance) {
    const fs::path dir = fs::absolute("golden-out");
    std::error_code ec;
    // The error code keeps this from throwing; the image write below reports its own failure.
    fs::create_directories(dir, ec);
    const std::string actualPath = (dir / (name + ".actual.png")).string();
    std::string said;
    if (WriteResult r = writePng(actual, actualPath); !r)
        return "; could not save the actual image: " + r.error;
    said = "; actual image: " + actualPath;
    // Null when the golden image is missing or has another size, as no pixel-by-pixel difference
    // can be drawn then.
    if (expected) {
        const std::string diffPath = (dir / (name + ".diff.png")).string();
        if (WriteResult r = writePng(differenceImage(*expected, actual, tolerance), diffPath); r)
            said += ", difference: " + diffPath;
    }
    return said;
}

} // namespace

::testing::AssertionResult matchesGolden(const BitmapData& actual, const std::string& name,
                                         GoldenTolerance tolerance) {
    const std::string goldenPath = std::string(TAVIRELLE_TEST_DATA) + "/golden/" + name + ".png";
    // Tested before the golden image is read, so a missing one can be created.
    if (updating()) {
        if (WriteResult r = writePng(actual, goldenPath); !r) return ::testing::AssertionFailure() << r.error;
        return ::testing::AssertionSuccess() << "wrote " << goldenPath;
    }
    std::optional<BitmapData> expected = readPng(goldenPath);
    if (!expected) {
        return ::testing::AssertionFailure()
               << "no golden image " << goldenPath << " (run with TAVIRELLE_UPDATE_GOLDEN=1 to make it)"
               << writeOutputs(name, actual, nullptr, tolerance.channel);
    }
    if (expected->width() != actual.width() || expected->height() != actual.height()) {
        return ::testing::AssertionFailure()
               << name << ": the picture is " << actual.width() << "x" << actual.height()
               << ", the golden image " << expected->width() << "x" << expected->height()
               << writeOutputs(name, actual, nullptr, tolerance.channel);
    }
    int differing = 0, worst = 0;
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x) {
            const int d = maxChannelDifference(actual.pixel(x, y), expected->pixel(x, y));
            // Tracks differences within the tolerance too, so the message gives the true maximum.
            worst = std::max(worst, d);
            // With the default tolerance a difference of 2 is accepted, while a single pixel off
            // by 3 fails the match.
            if (d > tolerance.channel) ++differing;
        }
    if (differing > tolerance.pixels) {
        return ::testing::AssertionFailure()
               << name << ": " << differing << " pixel(s) differ by more than " << tolerance.channel
               << " (at most " << tolerance.pixels << " may; the largest difference is " << worst << ")"
               << writeOutputs(name, actual, &*expected, tolerance.channel);
    }
    return ::testing::AssertionSuccess();
}

} // namespace tav::test
