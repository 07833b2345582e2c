// The command line's ad options on headless runs: none by default, the script network on request, and a
// bad network name refused.
#include "app/RunArgs.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace tav::app {
namespace {

using test::runArgs;

// Uses one file name per folder, so a second call replaces the first script and each must be run
// before the next is written. The stream is a temporary: it is closed, and the text is on disk,
// before the path is returned.
std::string writeScript(const test::TempFolder& folder, const std::string& text) {
    const std::string path = (folder / "ads.txt").string();
    std::ofstream(path) << text;
    return path;
}

TEST(AdOptionsTest, HeadlessRunsHaveNoAdsUnlessAskedForTheScriptNetwork) {
    test::TempFolder folder;
    const std::string noAds =
        writeScript(folder, "wait 2\nexpect-log [AdMobExample] AdMob is not supported on this platform.\n");
    std::string err;
    EXPECT_EQ(runArgs({"--headless", "--script", noAds.c_str()}, err), 0) << err;

    const std::string scripted =
        writeScript(folder, "wait 2\nexpect-log ads: admob showAd SMART_BANNER LEFT TOP\n");
    EXPECT_EQ(runArgs({"--headless", "--script", scripted.c_str(), "--ads", "script"}, err), 0) << err;
    // The option is valid, so the run starts; it ends with 1 because the script's expected log
    // line never comes. The two calls below give 2, since an unknown network and a negative cap
    // are refused as options.
    EXPECT_EQ(runArgs({"--headless", "--script", scripted.c_str(), "--ads", "none"}, err), 1);
    EXPECT_EQ(runArgs({"--headless", "--script", scripted.c_str(), "--ads", "paid"}, err), 2);
    EXPECT_EQ(runArgs({"--headless", "--script", scripted.c_str(), "--ad-cap", "-1"}, err), 2);
}

// Plays the shipped rotation script, whose expectations need ads to hold.
TEST(AdOptionsTest, TheAdRotationScriptPlaysOnTheScriptNetwork) {
    const std::string script = std::string(TAVIRELLE_SOURCE_DIR) + "/assets/scripts/ads-rotation.txt";
    std::string err;
    EXPECT_EQ(runArgs({"--headless", "--ads", "script", "--script", script.c_str()}, err), 0) << err;
    EXPECT_EQ(runArgs({"--headless", "--script", script.c_str()}, err), 1) << "without ads it fails";
}

} // namespace
} // namespace tav::app
