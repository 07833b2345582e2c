#pragma once
// Keeps a picture of the stage up to date frame by frame, redrawing only the pixels that changed.
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tav {

class SurfaceCache;

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

/// Draws one stage into a frame. The renderer consumes the display objects' dirty flags, so one stage has
/// one StageRenderer; a one-off picture of the same tree (drawObjectToBitmap) leaves them alone.
class StageRenderer {
  public:
    /// Draws a stage of the given design size stretched into outputWidth x outputHeight pixels (each axis
    /// on its own).
    StageRenderer(double stageWidth, double stageHeight, int outputWidth, int outputHeight);
    ~StageRenderer();
    StageRenderer(const StageRenderer&) = delete;
    StageRenderer& operator=(const StageRenderer&) = delete;

    /// New output size; the next render() is a full redraw.
    void resize(int outputWidth, int outputHeight);
    /// Brings the frame up to date with the tree; returns the output-pixel regions that changed (empty when
    /// nothing did). A different stage than last time is drawn in full. Changes are redrawn in rectangles
    /// (see DamageRects.h), which gives exactly the pixels of a full redraw.
    const std::vector<PixelRect>& render(Stage& stage);
    /// Premultiplied ARGB32, output size.
    const BitmapData& frame() const;
    /// Forces a full redraw next time.
    void invalidateAll();

    /// Off: every frame is a full redraw (for tests and benchmarks). On by default.
    void setDirtyRegionsEnabled(bool on);
    bool dirtyRegionsEnabled() const;
    /// The colour under everything, premultiplied ARGB (opaque white unless set); takes effect with a
    /// full redraw.
    void setBackground(std::uint32_t argb);

    struct Stats {
        bool fullRedraw = false;
        std::size_t objectsVisited = 0; ///< by the update of the records
        long long pixelsRedrawn = 0;
        /// Drawn over a kept picture of what lies below the changes (still while the top changes).
        bool overStillPart = false;
    };
    /// The render tree's own check of its records (RenderTree::validate); empty when they hold.
    std::string validateRecords() const;

    /// What the last render() did.
    const Stats& lastFrame() const;
    /// The pieces of drawing kept between frames; one-off pictures drawn at the same scale can share them.
    const std::shared_ptr<SurfaceCache>& cache() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

/// Draws `root` once into `target`, its own coordinates placed by `rootToDevice` and glow sizes multiplied
/// by the filter scales, over what the target holds or over `backgroundArgb` (premultiplied). The dirty
/// flags are left alone. With a cache (a renderer's), pieces drawn before are reused and new ones kept.
void drawTreeInto(DisplayObject& root, BitmapData& target, const Matrix& rootToDevice, double filterScaleX,
                  double filterScaleY, std::optional<std::uint32_t> backgroundArgb = std::nullopt,
                  const std::shared_ptr<SurfaceCache>& cache = nullptr);

/// A one-off full picture of the stage as a StageRenderer of that size would draw it, leaving the dirty
/// flags alone (screenshots, and the reference the incremental frames are checked against).
BitmapData drawStage(Stage& stage, double stageWidth, double stageHeight, int outputWidth, int outputHeight,
                     std::uint32_t backgroundArgb = 0xFFFFFFFF);

} // namespace tav
