// The game's own sound files in the asset folder (written by tools/sounds/make_sounds.py): each is there
// with a sensible length and level, the effects start at once and end in silence, and the music's loop
// seam is no rougher than the music around it.
#include "platform/media/SoundFile.h"

#include "BuildSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tav {
namespace {

/// The samples of a 16-bit mono PCM WAV; `error` says what stood in the way.
struct MonoPcm {
    std::uint32_t rate = 0;
    std::vector<int> samples;
    std::string error;
};

std::uint32_t le(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes; i-- > 0;)
        v = v << 8 | b[at + static_cast<std::size_t>(i)];
    return v;
}

MonoPcm readMonoPcm(const std::string& path) {
    MonoPcm pcm;
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)),
                                       std::istreambuf_iterator<char>());
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
        pcm.error = "not a WAV file";
        return pcm;
    }
    bool format = false;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::size_t size = le(b, at + 4, 4);
        const std::size_t body = at + 8;
        if (body + size > b.size()) break;
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && size >= 16) {
            if (le(b, body, 2) != 1 || le(b, body + 2, 2) != 1 || le(b, body + 14, 2) != 16) {
                pcm.error = "not 16-bit mono PCM";
                return pcm;
            }
            pcm.rate = le(b, body + 4, 4);
            format = true;
        } else if (std::memcmp(b.data() + at, "data", 4) == 0 && format) {
            for (std::size_t i = 0; i + 1 < size; i += 2)
                pcm.samples.push_back(static_cast<std::int16_t>(le(b, body + i, 2)));
            return pcm;
        }
        at = body + size + (size & 1u);
    }
    pcm.error = "no format and data chunks";
    return pcm;
}

std::string soundFile(const char* name) {
    return findSoundFile(settings::ASSET_DIR, name);
}

double peakDbfs(const std::vector<int>& samples) {
    int peak = 1;
    for (int v : samples)
        peak = std::max(peak, std::abs(v));
    return 20 * std::log10(peak / 32768.0);
}

TEST(GameSoundsTest, EachSoundIsThereWithASensibleLengthAndLevel) {
    const struct {
        const char* name;
        double minMs, maxMs;
    } cases[] = {
        {"bgSnd", 12000, 20000},
        {"clk", 60, 120},
        {"unlck", 600, 900},
        {"pclick", 300, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = soundFile(c.name);
        ASSERT_FALSE(file.empty()) << "no sound file in " << settings::ASSET_DIR << "/sounds";
        const SoundLength length = readSoundLength(file);
        ASSERT_TRUE(length.ms) << length.error;
        EXPECT_GE(*length.ms, c.minMs);
        EXPECT_LE(*length.ms, c.maxMs);

        const MonoPcm pcm = readMonoPcm(file);
        ASSERT_TRUE(pcm.error.empty()) << pcm.error;
        EXPECT_EQ(pcm.rate, 22050u);
        // Loud enough to hear at the game's volumes, with headroom left so nothing clips.
        EXPECT_GT(peakDbfs(pcm.samples), -4.0);
        EXPECT_LT(peakDbfs(pcm.samples), -2.0);
    }
}

TEST(GameSoundsTest, EffectsStartAtOnceAndEndInSilence) {
    for (const char* name : {"clk", "unlck", "pclick"}) {
        SCOPED_TRACE(name);
        const MonoPcm pcm = readMonoPcm(soundFile(name));
        ASSERT_TRUE(pcm.error.empty()) << pcm.error;
        ASSERT_FALSE(pcm.samples.empty());
        std::size_t onset = 0;
        while (onset < pcm.samples.size() && std::abs(pcm.samples[onset]) < 328)
            ++onset; // -40 dBFS
        EXPECT_LE(onset, pcm.rate * 5 / 1000) << "the sound starts late";
        EXPECT_LE(std::abs(pcm.samples.back()), 32) << "the sound is cut off rather than ending in silence";
    }
}

TEST(GameSoundsTest, TheMusicLoopsWithoutAJumpAtTheSeam) {
    const MonoPcm pcm = readMonoPcm(soundFile("bgSnd"));
    ASSERT_TRUE(pcm.error.empty()) << pcm.error;
    // The step from the last sample to the first is measured against the steps in the music on either
    // side of the seam (20 ms each), which is stricter than against the loudest step anywhere in it.
    const std::size_t window = pcm.rate / 50;
    ASSERT_GT(pcm.samples.size(), 2 * window);
    const auto& s = pcm.samples;
    int around = 0;
    for (std::size_t i = 1; i < window; ++i) {
        around = std::max(around, std::abs(s[i] - s[i - 1]));
        around = std::max(around, std::abs(s[s.size() - i] - s[s.size() - i - 1]));
    }
    const int seam = std::abs(s.front() - s.back());
    EXPECT_LE(seam, around) << "last sample " << s.back() << ", first " << s.front();
}

} // namespace
} // namespace tav
