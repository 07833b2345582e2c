#include "platform/render/StageRenderer.h"

#include "platform/render/CairoPainter.h"
#include "platform/render/DamageRects.h"
#include "platform/render/RenderTree.h"
#include "platform/render/SurfaceCache.h"

#include <algorithm>

namespace tav {

namespace {

// A pass over the tree costs about as much as drawing this many rows of the frame: changed rectangles
// closer than that are redrawn as one.
constexpr int PASS_ROWS = 24;

// Draws the tree into a rectangle (see DamageRects.h for why the pixels are those of a full redraw).
// Under a cover of the whole rectangle nothing needs drawing, not even the background.
void drawRect(const RenderTree& tree, CairoPainter& painter, const PixelBox& band,
              std::optional<std::uint32_t> background) {
    const RenderNode* cover = tree.coverOf(band);
    painter.beginClip(band, cover ? std::nullopt : background);
    tree.draw(painter, band, painter.frameBox(), cover);
    painter.endClip();
}

// A picture of everything drawn before the first of a run of frames' changes: while later frames change
// only what comes from there on (a flash fading over a still screen), they draw that on a copy of it.
struct StillPart {
    const RenderNode* from = nullptr; ///< drawn on top of the picture
    BitmapData pixels{1, 1};
    const RenderNode* candidate = nullptr; ///< where the last frame's changes began

    void drop() { from = nullptr, pixels = BitmapData(1, 1); }
};

// The changes must cover this share of the frame, in two frames running, before a picture is made.
constexpr int STILL_PART_SHARE = 4;

Matrix stageToOutput(double stageWidth, double stageHeight, int outputWidth, int outputHeight) {
    return Matrix::scaling(outputWidth / (stageWidth > 0 ? stageWidth : 1),
                           outputHeight / (stageHeight > 0 ? stageHeight : 1));
}

} // namespace

struct StageRenderer::Impl {
    double stageWidth, stageHeight;
    BitmapData frame;
    std::shared_ptr<SurfaceCache> cache = std::make_shared<SurfaceCache>();
    std::unique_ptr<CairoPainter> painter;
    std::unique_ptr<RenderTree> tree;
    const Stage* stage = nullptr;
    bool full = true;
    bool dirtyRegions = true;
    std::uint32_t background = 0xFFFFFFFF;
    std::vector<PixelRect> regions;
    std::vector<PixelBox> damage;
    StillPart still;
    Stats stats;

    Impl(double sw, double sh, int w, int h)
        : stageWidth(sw), stageHeight(sh), frame(std::max(1, w), std::max(1, h)),
          painter(std::make_unique<CairoPainter>(frame, cache)) {}

    PixelBox whole() const { return {0, 0, frame.width(), frame.height()}; }

    // Keeps the still part's picture while the frame's changes lie above it, and makes one when two
    // frames running changed a large part of the frame from the same node on.
    void keepStillPart() {
        if (still.from && !tree->unchangedBefore(still.from)) still.drop();
        const RenderNode* first = tree->firstChange();
        const bool large = STILL_PART_SHARE * stats.pixelsRedrawn >= whole().area();
        if (!still.from && first && first == still.candidate && large) {
            still.pixels = BitmapData(frame.width(), frame.height());
            CairoPainter stillPainter(still.pixels, cache);
            stillPainter.beginClip(whole(), background);
            tree->drawUntil(stillPainter, whole(), whole(), first);
            stillPainter.endClip();
            stillPainter.endFrame();
            still.from = first;
        }
        still.candidate = first;
    }
    void record(const PixelBox& b) { regions.push_back({b.x0, b.y0, b.width(), b.height()}); }
};

StageRenderer::StageRenderer(double stageWidth, double stageHeight, int outputWidth, int outputHeight)
    : _impl(std::make_unique<Impl>(stageWidth, stageHeight, outputWidth, outputHeight)) {}

StageRenderer::~StageRenderer() = default;

void StageRenderer::resize(int outputWidth, int outputHeight) {
    outputWidth = std::max(1, outputWidth);
    outputHeight = std::max(1, outputHeight);
    if (outputWidth == _impl->frame.width() && outputHeight == _impl->frame.height()) return;
    _impl->painter.reset();
    _impl->frame = BitmapData(outputWidth, outputHeight);
    _impl->cache->clear(); // every piece was made for the old size
    _impl->painter = std::make_unique<CairoPainter>(_impl->frame, _impl->cache);
    _impl->tree.reset();
    _impl->full = true;
}

const std::vector<PixelRect>& StageRenderer::render(Stage& stage) {
    Impl& m = *_impl;
    if (stage.renderCache() != m.cache) stage.setRenderCache(m.cache);
    m.regions.clear();
    m.stats = {};
    const Matrix toOutput = stageToOutput(m.stageWidth, m.stageHeight, m.frame.width(), m.frame.height());
    if (m.full || !m.tree || m.stage != &stage || !m.dirtyRegions) {
        m.tree = std::make_unique<RenderTree>(stage, toOutput, toOutput.a, toOutput.d, DirtyFlags::Consume,
                                              m.cache);
        m.tree->build();
        m.still = {};
        m.tree->findCovers(*m.painter, m.whole());
        m.stage = &stage;
        m.full = false;
        m.stats.fullRedraw = true;
        m.stats.objectsVisited = m.tree->visited();
        drawRect(*m.tree, *m.painter, m.whole(), m.background);
        m.stats.pixelsRedrawn = m.whole().area();
        m.record(m.whole());
        m.painter->endFrame();
        m.cache->trim();
        return m.regions;
    }
    m.damage.clear();
    m.tree->update(m.damage, *m.painter, m.whole());
    m.stats.objectsVisited = m.tree->visited();
    const long long passCost = static_cast<long long>(PASS_ROWS) * m.frame.width();
    const std::vector<PixelBox> rects = damageRects(m.damage, m.frame.width(), m.frame.height(), passCost);
    for (const PixelBox& rect : rects)
        m.stats.pixelsRedrawn += rect.area();
    m.keepStillPart();
    m.stats.overStillPart = m.still.from && !rects.empty();
    for (const PixelBox& rect : rects) {
        if (m.still.from) {
            m.painter->beginClip(rect, m.still.pixels);
            m.tree->draw(*m.painter, rect, m.whole(), m.still.from);
            m.painter->endClip();
        } else {
            drawRect(*m.tree, *m.painter, rect, m.background);
        }
        m.record(rect);
    }
    m.stats.fullRedraw = m.stats.pixelsRedrawn == m.whole().area();
    m.painter->endFrame();
    m.cache->trim();
    return m.regions;
}

BitmapData drawStage(Stage& stage, double stageWidth, double stageHeight, int outputWidth, int outputHeight,
                     std::uint32_t backgroundArgb) {
    BitmapData picture(std::max(1, outputWidth), std::max(1, outputHeight));
    const Matrix toOutput = stageToOutput(stageWidth, stageHeight, picture.width(), picture.height());
    drawTreeInto(stage, picture, toOutput, toOutput.a, toOutput.d, backgroundArgb);
    return picture;
}

void drawTreeInto(DisplayObject& root, BitmapData& target, const Matrix& rootToDevice, double filterScaleX,
                  double filterScaleY, std::optional<std::uint32_t> backgroundArgb,
                  const std::shared_ptr<SurfaceCache>& cache) {
    if (target.width() <= 0 || target.height() <= 0) return;
    RenderTree tree(root, rootToDevice, filterScaleX, filterScaleY, DirtyFlags::Keep, cache);
    tree.build();
    CairoPainter painter(target, cache);
    drawRect(tree, painter, painter.frameBox(), backgroundArgb);
    if (cache) cache->trim();
}

const BitmapData& StageRenderer::frame() const {
    return _impl->frame;
}
void StageRenderer::invalidateAll() {
    _impl->full = true;
}
void StageRenderer::setDirtyRegionsEnabled(bool on) {
    _impl->dirtyRegions = on;
}
bool StageRenderer::dirtyRegionsEnabled() const {
    return _impl->dirtyRegions;
}

void StageRenderer::setBackground(std::uint32_t argb) {
    if (argb == _impl->background) return;
    _impl->background = argb;
    _impl->full = true;
}

std::string StageRenderer::validateRecords() const {
    return _impl->tree ? _impl->tree->validate() : std::string();
}

const std::shared_ptr<SurfaceCache>& StageRenderer::cache() const {
    return _impl->cache;
}

const StageRenderer::Stats& StageRenderer::lastFrame() const {
    return _impl->stats;
}

} // namespace tav
