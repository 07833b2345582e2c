#pragma once
// JPEG encoding of pictures (libturbojpeg), and decoding for checks.
#include "platform/display/Bitmap.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tav {

inline constexpr int JPEG_QUALITY_MIN = 1;
inline constexpr int JPEG_QUALITY_MAX = 100;

/// The picture as JPEG bytes at `quality` (1..100; a value outside is clamped and a debug-log line says
/// so). Alpha is dropped: partly transparent pixels keep their colour, unmultiplied. Empty on failure
/// (with a debug-log line).
[[nodiscard]] std::vector<std::uint8_t> encodeJpeg(const BitmapData& picture, int quality);

/// Width and height from a JPEG header, or none when the bytes are not a JPEG.
struct JpegInfo {
    int width = 0;
    int height = 0;
};
[[nodiscard]] std::optional<JpegInfo> readJpegInfo(const std::vector<std::uint8_t>& bytes);
/// The decoded picture (opaque), or none when the bytes are not a JPEG.
[[nodiscard]] std::optional<BitmapData> decodeJpeg(const std::vector<std::uint8_t>& bytes);

} // namespace tav
