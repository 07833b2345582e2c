#pragma once
// PNG files of pictures (cairo's PNG reader and writer): screenshots and golden images.
#include "platform/display/Bitmap.h"
#include "platform/io/WriteResult.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tav {

/// The picture as PNG bytes (with alpha); empty on failure.
[[nodiscard]] std::vector<std::uint8_t> encodePng(const BitmapData& picture);
/// Writes the picture as a PNG file.
[[nodiscard]] WriteResult writePng(const BitmapData& picture, const std::string& path);
/// The picture in PNG bytes or a PNG file (premultiplied ARGB), or none when it cannot be read.
[[nodiscard]] std::optional<BitmapData> decodePng(const std::vector<std::uint8_t>& bytes);
[[nodiscard]] std::optional<BitmapData> readPng(const std::string& path);

} // namespace tav
