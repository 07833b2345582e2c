#pragma once
// Screenshots of the stage as PNG files.
#include "platform/display/Stage.h"
#include "platform/io/Png.h"

#include <string>

namespace tav {

/// Writes the stage, as the stage renderer draws it, as a PNG file at the stage's design size (opaque
/// white under everything). The file's folder is made when missing.
[[nodiscard]] WriteResult writeStageShot(Stage& stage, const std::string& path);
/// The picture of the whole stage at its design size, as a shot writes it.
[[nodiscard]] BitmapData stagePicture(Stage& stage);

} // namespace tav
