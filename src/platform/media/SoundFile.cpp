/*
 * Computes a sound's length from a few header fields, without decoding samples. The leading bytes
 * choose the format: WAV chunks are walked up to the data chunk, whose size is divided by the byte
 * rate, while Ogg takes the sample rate from the first page and the sample count from the last.
 * Failures come back as a SoundLength with no ms and a reason.
 */
#include "platform/media/SoundFile.h"

#include "platform/io/Failure.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>
#include <vector>

namespace tav {

namespace {

// Assembles the value byte by byte, so the host's byte order does not matter; hex bytes 10 27 00
// 00 give 10000.
std::uint32_t le32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}
std::uint64_t le64(const unsigned char* p) {
    return std::uint64_t(le32(p)) | std::uint64_t(le32(p + 4)) << 32;
}

std::vector<unsigned char> readRange(std::istream& in, std::uint64_t offset, std::size_t count) {
    std::vector<unsigned char> bytes(count);
    // A short read leaves the stream failed, and seekg would then do nothing, so the flags are
    // cleared first. The result may be shorter than count, which callers have to check.
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return bytes;
}

SoundLength fail(std::string why) {
    return SoundLength{std::nullopt, std::move(why)};
}

SoundLength wavLength(std::istream& in, std::uint64_t fileSize) {
    std::uint64_t offset = 12;
    std::uint32_t byteRate = 0;
    while (offset + 8 <= fileSize) {
        std::vector<unsigned char> head = readRange(in, offset, 8);
        if (head.size() < 8) break;
        const std::uint32_t size = le32(head.data() + 4);
        const std::uint64_t body = offset + 8;
        if (std::memcmp(head.data(), "fmt ", 4) == 0) {
            std::vector<unsigned char> fmt = readRange(in, body, 16);
            if (size < 16 || fmt.size() < 16) return fail("the format chunk is too short");
            byteRate = le32(fmt.data() + 8);
            if (byteRate == 0) return fail("the format chunk gives no byte rate");
        } else if (std::memcmp(head.data(), "data", 4) == 0) {
            if (byteRate == 0) return fail("the data chunk comes before the format chunk");
            // Streamed files may leave the size at its largest value; the file's end bounds it.
            const std::uint64_t bytes = std::min<std::uint64_t>(size, fileSize - body);
            // For example, 352800 bytes at 176400 bytes per second give 2000 ms.
            return SoundLength{static_cast<double>(bytes) * 1000.0 / byteRate, {}};
        }
        // Chunks are padded to an even length: a size of 5 moves on by 6. The sum is 64-bit, so a
        // huge size ends the loop instead of wrapping round.
        offset = body + size + (size & 1u);
    }
    return fail("no data chunk");
}

SoundLength oggLength(std::istream& in, std::uint64_t fileSize) {
    // The first page carries the Vorbis identification header with the sample rate.
    std::vector<unsigned char> first = readRange(in, 0, 27 + 255 + 30);
    if (first.size() < 27) return fail("the first page is cut short");
    // The serial tells this stream's pages from those of others in the same file.
    const std::uint32_t serial = le32(first.data() + 14);
    // Byte 26 counts the segment table entries that lie between the page header and the packet:
    // with one entry the packet starts at 28 and its rate at 40.
    const std::size_t packet = 27 + std::size_t(first[26]);
    if (first.size() < packet + 16 || first[packet] != 1 ||
        std::memcmp(first.data() + packet + 1, "vorbis", 6) != 0)
        return fail("not an Ogg Vorbis stream");
    const std::uint32_t rate = le32(first.data() + packet + 12);
    if (rate == 0) return fail("the Vorbis header gives no sample rate");

    // The last page of the stream holds the number of samples in its granule position.
    constexpr std::size_t TAIL = 65536;
    // An Ogg page is at most 65307 bytes long, so a tail of 65536 reaches back to the start of a
    // page that closes the file.
    const std::uint64_t tailStart = fileSize > TAIL ? fileSize - TAIL : 0;
    std::vector<unsigned char> tail =
        readRange(in, tailStart, static_cast<std::size_t>(fileSize - tailStart));
    // Searches backwards so that the last page wins, starting where a 27-byte header still fits: a
    // tail of 28 bytes starts at 1. A tail under 27 bytes skips the loop.
    for (std::size_t i = tail.size() >= 27 ? tail.size() - 27 + 1 : 0; i-- > 0;) {
        if (std::memcmp(tail.data() + i, "OggS", 4) != 0 || le32(tail.data() + i + 14) != serial) continue;
        const std::uint64_t granule = le64(tail.data() + i + 6);
        if (granule == ~std::uint64_t(0)) continue; // a page on which no packet ends
        return SoundLength{static_cast<double>(granule) * 1000.0 / rate, {}};
    }
    return fail("no final page with a sample count");
}

} // namespace

std::string missingSoundMessage(const std::string& assetsDir, const std::string& name) {
    if (!isPlainSoundName(name)) return inQuotes(name) + " is not a sound name";
    return "no sound file for " + inQuotes(name) + " in " + assetsDir + "/sounds (.ogg or .wav)";
}

bool isPlainSoundName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The explicit length keeps the NUL in the set, where a plain C string would end before it.
    return name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

std::string findSoundFile(const std::string& assetsDir, const std::string& name) {
    if (!isPlainSoundName(name)) return {};
    const std::filesystem::path dir = std::filesystem::path(assetsDir) / "sounds";
    for (const char* ext : {".ogg", ".wav"}) {
        std::filesystem::path file = dir / (name + ext);
        // With an error code, a failed lookup counts as no file instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file.string();
    }
    return {};
}

SoundLength readSoundLength(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("cannot open the file");
    return readSoundLength(in);
}

SoundLength readSoundLength(std::istream& in) {
    in.seekg(0, std::ios::end);
    const auto end = in.tellg();
    if (end < 0) return fail("cannot read the file");
    const auto fileSize = static_cast<std::uint64_t>(end);
    std::vector<unsigned char> magic = readRange(in, 0, 12);
    if (magic.size() >= 12 && std::memcmp(magic.data(), "RIFF", 4) == 0 &&
        std::memcmp(magic.data() + 8, "WAVE", 4) == 0)
        return wavLength(in, fileSize);
    if (magic.size() >= 4 && std::memcmp(magic.data(), "OggS", 4) == 0) return oggLength(in, fileSize);
    return fail("neither a WAV nor an Ogg file");
}

} // namespace tav
