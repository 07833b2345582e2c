/*
 * Exercises installHeadlessServices on a Runtime whose frames come from a VirtualClock instead of
 * real time. One case gives a save folder and follows a save to the file on disk; the other gives
 * default options and checks which dialog class is installed. A save answers through a callback,
 * so clock and runtime are advanced together until it has run.
 */
#include "app/HeadlessServices.h"

#include "platform/Runtime.h"
#include "platform/io/SaveDialog.h"
#include "platform/media/SilentSoundSystem.h"
#include "platform/time/Clock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace tav::app {
namespace {

namespace fs = std::filesystem;

TEST(HeadlessServices, EveryServiceIsOfflineAndSavesGoToTheSaveFolder) {
    // The process id keeps test processes running side by side out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("tav-headless-services-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    VirtualClock clock(30);
    Runtime runtime(clock);
    HeadlessOptions options;
    options.assetsDir = "/opt/tav assets";
    options.saveDir = dir.string();
    installHeadlessServices(runtime, options);

    const Services& s = runtime.services();
    ASSERT_TRUE(s.sound && s.web && s.links && s.saves);
    EXPECT_NE(std::dynamic_pointer_cast<SilentSoundSystem>(s.sound), nullptr) << "headless runs are silent";
    // rootAddress is a URL, so the space in assetsDir has to become %20.
    EXPECT_EQ(s.rootAddress, "file:///opt/tav%20assets/clips/");

    std::optional<SaveOutcome> outcome;
    (void)s.saves->save({1, 2, 3}, "tavirelle.jpg", [&](const SaveOutcome& o) { outcome = o; });
    // The limit of ten frames turns a callback that never comes into a failed assertion instead of
    // a hang.
    for (int i = 0; i < 10 && !outcome; ++i) {
        clock.advanceFrame();
        runtime.tick();
    }
    ASSERT_TRUE(outcome);
    ASSERT_EQ(outcome->kind, SaveOutcome::Kind::Saved) << outcome->reason;
    EXPECT_EQ(outcome->path, dir / "tavirelle.jpg");
    EXPECT_EQ(fs::file_size(dir / "tavirelle.jpg"), 3u);
    fs::remove_all(dir);
}

TEST(HeadlessServices, WithoutASaveFolderSavesAreKeptInMemory) {
    VirtualClock clock(30);
    Runtime runtime(clock);
    installHeadlessServices(runtime, HeadlessOptions{});
    EXPECT_NE(std::dynamic_pointer_cast<RecordingSaveDialog>(runtime.services().saves), nullptr);
}

} // namespace
} // namespace tav::app
