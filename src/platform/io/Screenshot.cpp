/*
 * Renders the stage into a bitmap and writes that as a PNG, making the target folder first.
 */
#include "platform/io/Screenshot.h"

#include "platform/render/StageRenderer.h"

#include <cmath>
#include <filesystem>

namespace tav {

WriteResult writeStageShot(Stage& stage, const std::string& path) {
    const std::filesystem::path file(path);
    if (file.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(),
                                            ec); // a failure shows when the file is written
    }
    return writePng(stagePicture(stage), path);
}

BitmapData stagePicture(Stage& stage) {
    // The view keeps the exact stage size while the pixel size is rounded to the nearest integer:
    // 600.5 becomes 601.
    return drawStage(stage, stage.stageWidth(), stage.stageHeight(),
                     static_cast<int>(std::lround(stage.stageWidth())),
                     static_cast<int>(std::lround(stage.stageHeight())));
}

} // namespace tav
