#pragma once
// Small sound files made on the fly: an asset folder with sounds/ in a temporary directory, tiny PCM WAVs,
// and the two Ogg pages that carry a Vorbis stream's rate and length. Plus a debug-log line collector.
#include "platform/io/DebugLog.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace tav::test {

/// A folder holding sounds/, removed at the end of the test.
class SoundAssets {
  public:
    explicit SoundAssets(const std::string& tag)
        : _root(std::filesystem::temp_directory_path() /
                ("tavirelle_sound_" + tag + "_" + std::to_string(::getpid()) + "_" +
                 std::to_string(++count()))) {
        std::filesystem::create_directories(_root / "sounds");
    }
    ~SoundAssets() { std::filesystem::remove_all(_root); }
    std::string dir() const { return _root.string(); }
    std::filesystem::path file(const std::string& name) const { return _root / "sounds" / name; }

    void write(const std::string& name, const std::vector<unsigned char>& bytes) const {
        std::ofstream out(file(name), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

  private:
    // Tests run as parallel processes: the process id keeps their folders apart.
    static int& count() {
        static int n = 0;
        return n;
    }
    std::filesystem::path _root;
};

inline void put16(std::vector<unsigned char>& b, std::uint32_t v) {
    b.push_back(static_cast<unsigned char>(v & 0xff));
    b.push_back(static_cast<unsigned char>((v >> 8) & 0xff));
}
inline void put32(std::vector<unsigned char>& b, std::uint32_t v) {
    put16(b, v & 0xffff);
    put16(b, v >> 16);
}
inline void putTag(std::vector<unsigned char>& b, const char* tag) {
    b.insert(b.end(), tag, tag + 4);
}

/// A 16-bit mono PCM WAV of `ms` milliseconds of a quiet square wave at `rate` Hz. `extraChunk` puts a
/// LIST chunk of odd size before the data, as editors often do.
inline std::vector<unsigned char> makeWav(int ms, std::uint32_t rate = 8000, bool extraChunk = false) {
    const std::uint32_t frames = rate * static_cast<std::uint32_t>(ms) / 1000;
    std::vector<unsigned char> b;
    putTag(b, "RIFF");
    put32(b, 0); // patched below
    putTag(b, "WAVE");
    putTag(b, "fmt ");
    put32(b, 16);
    put16(b, 1); // PCM
    put16(b, 1); // mono
    put32(b, rate);
    put32(b, rate * 2); // byte rate
    put16(b, 2);        // block align
    put16(b, 16);       // bits
    if (extraChunk) {
        putTag(b, "LIST");
        put32(b, 3);
        b.insert(b.end(), {'a', 'b', 'c', 0}); // 3 bytes plus the pad byte
    }
    putTag(b, "data");
    put32(b, frames * 2);
    for (std::uint32_t i = 0; i < frames; ++i)
        put16(b, (i / 20) % 2 ? 0x0400 : 0xfc00);
    const auto riff = static_cast<std::uint32_t>(b.size() - 8);
    b[4] = static_cast<unsigned char>(riff & 0xff);
    b[5] = static_cast<unsigned char>((riff >> 8) & 0xff);
    b[6] = static_cast<unsigned char>((riff >> 16) & 0xff);
    b[7] = static_cast<unsigned char>(riff >> 24);
    return b;
}

/// One Ogg page holding one packet (no checksum: the length reader does not check it).
inline void putOggPage(std::vector<unsigned char>& b, std::uint64_t granule, std::uint32_t serial,
                       std::uint32_t sequence, const std::vector<unsigned char>& packet) {
    putTag(b, "OggS");
    b.push_back(0);
    b.push_back(sequence == 0 ? 2 : 4); // first page, last page
    put32(b, static_cast<std::uint32_t>(granule & 0xffffffffu));
    put32(b, static_cast<std::uint32_t>(granule >> 32));
    put32(b, serial);
    put32(b, sequence);
    put32(b, 0);
    b.push_back(1);
    b.push_back(static_cast<unsigned char>(packet.size()));
    b.insert(b.end(), packet.begin(), packet.end());
}

/// The first and last pages of an Ogg Vorbis stream of `samples` samples at `rate` Hz, with a page of
/// another stream after it (which the reader must not take for this one's end).
inline std::vector<unsigned char> makeOggVorbisPages(std::uint64_t samples, std::uint32_t rate) {
    std::vector<unsigned char> id = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 2};
    put32(id, rate);
    id.resize(30, 0);
    std::vector<unsigned char> b;
    putOggPage(b, 0, 77, 0, id);
    putOggPage(b, samples, 77, 1, {0, 0, 0, 0});
    putOggPage(b, samples * 10, 78, 1, {0, 0, 0, 0});
    return b;
}

/// Collects the debug-log lines written while it lives.
class LogLines {
  public:
    LogLines() : _id(debugLog().addObserver([this](std::string_view l) { _lines.emplace_back(l); })) {}
    ~LogLines() { debugLog().removeObserver(_id); }
    const std::vector<std::string>& lines() const { return _lines; }
    std::size_t countContaining(const std::string& text) const {
        std::size_t n = 0;
        for (const std::string& l : _lines)
            n += l.find(text) != std::string::npos;
        return n;
    }

  private:
    std::vector<std::string> _lines;
    std::size_t _id;
};

} // namespace tav::test
