/*
 * Turns pictures into JPEG bytes and back through libturbojpeg. Encoding settles the quality,
 * turns away empty pictures, swaps in an opaque copy when some pixel needs it, and moves the
 * result from the library's buffer into a vector. Decoding reads the header first, because the
 * picture must have its final size before the pixels are unpacked into it. Encoding logs its
 * failures, while the two reading functions just return no value.
 */
#include "platform/io/Jpeg.h"

#include "platform/io/DebugLog.h"

#include <turbojpeg.h>

#include <algorithm>
#include <bit>
#include <string>

namespace tav {

namespace {

// BitmapData holds 0xAARRGGBB words; in memory that is B, G, R, A on little-endian machines.
constexpr int PIXEL_FORMAT = std::endian::native == std::endian::little ? TJPF_BGRA : TJPF_ARGB;

// Owns a turbojpeg handle, so the early returns release it as well; copying is off because two
// owners would destroy it twice.
struct Handle {
    tjhandle h;
    explicit Handle(tjhandle handle) : h(handle) {}
    ~Handle() {
        if (h) tjDestroy(h);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
};

// Straight colour of a premultiplied pixel, alpha forced to opaque.
std::uint32_t unmultiplied(std::uint32_t p) {
    const std::uint32_t a = p >> 24;
    if (a == 255) return p;
    // No colour can be recovered at alpha 0, and the division below would be by zero, so the pixel
    // becomes opaque black.
    if (a == 0) return 0xFF000000u;
    // Adding a / 2 rounds to nearest: channel 64 at alpha 128 gives (16320 + 64) / 128 = 128. The
    // cap matters for a channel above its alpha, where 200 at alpha 100 would give 510.
    auto ch = [&](int shift) { return std::min(255u, (((p >> shift) & 0xFFu) * 255u + a / 2) / a); };
    return 0xFF000000u | (ch(16) << 16) | (ch(8) << 8) | ch(0);
}

} // namespace

std::vector<std::uint8_t> encodeJpeg(const BitmapData& picture, int quality) {
    if (quality < JPEG_QUALITY_MIN || quality > JPEG_QUALITY_MAX) {
        const int used = std::clamp(quality, JPEG_QUALITY_MIN, JPEG_QUALITY_MAX);
        reportFailure(Severity::Warning, "encodeJpeg",
                      "quality " + std::to_string(quality) + " is outside 1..100, using " +
                          std::to_string(used));
        quality = used;
    }
    if (picture.width() <= 0 || picture.height() <= 0) {
        reportFailure(Severity::Warning, "encodeJpeg", "the picture is empty");
        return {};
    }
    const std::uint32_t* pixels = picture.data();
    std::vector<std::uint32_t> opaque;
    const std::size_t count =
        static_cast<std::size_t>(picture.width()) * static_cast<std::size_t>(picture.height());
    // Pictures that are already opaque are encoded in place without a copy. The copy is packed as
    // width times height words but is passed with the picture's own stride, so this relies on rows
    // without padding.
    if (!std::all_of(pixels, pixels + count, [](std::uint32_t p) { return (p >> 24) == 255; })) {
        opaque.resize(count);
        std::transform(pixels, pixels + count, opaque.begin(), unmultiplied);
        pixels = opaque.data();
    }
    Handle tj(tjInitCompress());
    if (!tj.h) {
        reportFailure(Severity::Error, "encodeJpeg", "cannot start the encoder");
        return {};
    }
    // Starting from null makes the library allocate the output buffer, which is why it must go
    // back through tjFree, also after a failed call.
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // Full colour resolution at the top qualities, where the eye would see halved chroma.
    const int subsampling = quality >= 90 ? TJSAMP_444 : TJSAMP_420;
    const int rc =
        tjCompress2(tj.h, reinterpret_cast<const unsigned char*>(pixels), picture.width(), picture.stride(),
                    picture.height(), PIXEL_FORMAT, &out, &size, subsampling, quality, TJFLAG_ACCURATEDCT);
    std::vector<std::uint8_t> bytes;
    if (rc != 0) {
        reportFailure(Severity::Error, "encodeJpeg", tjGetErrorStr2(tj.h));
    } else {
        bytes.assign(out, out + size);
    }
    if (out) tjFree(out);
    return bytes;
}

std::optional<JpegInfo> readJpegInfo(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) return std::nullopt;
    Handle tj(tjInitDecompress());
    int w = 0, h = 0, sub = 0, colorspace = 0;
    if (!tj.h || tjDecompressHeader3(tj.h, bytes.data(), bytes.size(), &w, &h, &sub, &colorspace) != 0)
        return std::nullopt;
    return JpegInfo{w, h};
}

std::optional<BitmapData> decodeJpeg(const std::vector<std::uint8_t>& bytes) {
    auto info = readJpegInfo(bytes);
    if (!info) return std::nullopt;
    Handle tj(tjInitDecompress());
    BitmapData picture(info->width, info->height);
    if (!tj.h ||
        tjDecompress2(tj.h, bytes.data(), bytes.size(), reinterpret_cast<unsigned char*>(picture.data()),
                      info->width, picture.stride(), info->height, PIXEL_FORMAT, TJFLAG_ACCURATEDCT) != 0)
        return std::nullopt;
    return picture;
}

} // namespace tav
