// Finding a sound's file by name and reading its length from WAV and Ogg Vorbis headers.
#include "platform/media/SoundFile.h"
#include "platform/media/SoundTestFiles.h"

#include <gtest/gtest.h>

namespace tav {
namespace {

// Writes small sound files into a temporary sounds/ folder and checks the two steps that lead from
// a name to a length. findSoundFile turns a plain name into a path, or an empty string if there is
// none, and readSoundLength takes a path and gives either milliseconds or a reason for their
// absence.
TEST(SoundFileTest, ReadsTheLengthOfWavAndOggFiles) {
    test::SoundAssets assets("file");
    assets.write("half.wav", test::makeWav(500));
    // 22050 Hz for 250 ms is 5512.5 frames, cut to 5512, or about 249.98 ms; hence the tolerance
    // below. The odd-sized LIST chunk before the data checks that its pad byte is skipped too.
    assets.write("listed.wav", test::makeWav(250, 22050, true));
    // 66150 samples at 44100 Hz make 1500 ms. The trailing page of another stream claims ten times
    // as many and would give 15000.
    assets.write("tune.ogg", test::makeOggVorbisPages(44100 * 3 / 2, 44100));
    EXPECT_DOUBLE_EQ(*readSoundLength(assets.file("half.wav").string()).ms, 500);
    EXPECT_NEAR(*readSoundLength(assets.file("listed.wav").string()).ms, 250, 0.1);
    EXPECT_DOUBLE_EQ(*readSoundLength(assets.file("tune.ogg").string()).ms, 1500);
}

TEST(SoundFileTest, BrokenFilesGiveNoLengthAndAReason) {
    test::SoundAssets assets("broken");
    std::vector<unsigned char> noData = test::makeWav(100);
    // 12 bytes of RIFF header plus 8 + 16 of the fmt chunk.
    noData.resize(36); // header and fmt chunk only
    std::vector<unsigned char> opus;
    // The page itself is well formed, so it is the packet inside that must be turned down.
    test::putOggPage(opus, 0, 1, 0,
                     {'O', 'p', 'u', 's', 'H', 'e', 'a', 'd', 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    std::vector<unsigned char> zeroRate = test::makeWav(100);
    // Bytes 28 to 31 hold the byte rate, which leaves nothing to divide the data size by.
    zeroRate[28] = zeroRate[29] = zeroRate[30] = zeroRate[31] = 0;
    const struct {
        const char* file;
        std::vector<unsigned char> bytes;
        const char* reason;
    } cases[] = {
        {"text.wav", {'h', 'e', 'l', 'l', 'o'}, "neither a WAV nor an Ogg file"},
        {"empty.wav", {}, "neither a WAV nor an Ogg file"},
        {"nodata.wav", noData, "no data chunk"},
        {"rate.wav", zeroRate, "no byte rate"},
        {"opus.ogg", opus, "not an Ogg Vorbis stream"},
        {"short.ogg", {'O', 'g', 'g', 'S', 0}, "cut short"},
    };
    for (const auto& c : cases) {
        assets.write(c.file, c.bytes);
        SoundLength read = readSoundLength(assets.file(c.file).string());
        EXPECT_FALSE(read.ms) << c.file;
        EXPECT_NE(read.error.find(c.reason), std::string::npos) << c.file << ": " << read.error;
    }
    EXPECT_FALSE(readSoundLength(assets.file("absent.wav").string()).ms);
}

TEST(SoundFileTest, FindsOggBeforeWavAndOnlyPlainNames) {
    test::SoundAssets assets("find");
    // Empty files will do, since finding goes by name and file type and not by content.
    assets.write("both.ogg", {});
    assets.write("both.wav", {});
    assets.write("wavonly.wav", {});
    std::filesystem::create_directories(assets.file("folder.wav"));
    EXPECT_EQ(findSoundFile(assets.dir(), "both"), assets.file("both.ogg").string());
    EXPECT_EQ(findSoundFile(assets.dir(), "wavonly"), assets.file("wavonly.wav").string());
    EXPECT_EQ(findSoundFile(assets.dir(), "folder"), "") << "a folder is not a sound file";
    EXPECT_EQ(findSoundFile(assets.dir(), "missing"), "");
    // A name never reaches outside sounds/.
    std::ofstream(std::filesystem::path(assets.dir()) / "outside.wav").put('x');
    // The file just written makes "../outside" lead to something real, so an empty result means
    // the name was refused and not merely that nothing was there.
    for (const char* name : {"../outside", "", ".", "..", "a/b", "a\\b"}) {
        EXPECT_FALSE(isPlainSoundName(name)) << name;
        EXPECT_EQ(findSoundFile(assets.dir(), name), "") << name;
    }
    EXPECT_TRUE(isPlainSoundName("clk"));
    // Dots and colons within a name are allowed.
    EXPECT_TRUE(isPlainSoundName("platform.media::Music"));
}

} // namespace
} // namespace tav
