#include "platform/render/StageRenderer.h"

#include "platform/render/CairoPainter.h"
#include "platform/render/DamageGrid.h"
#include "platform/render/RenderTree.h"

#include <algorithm>

namespace tav {

namespace {

// Draws the tree into each tile on its own (see DamageGrid for why tiles).
long long drawTiles(const RenderTree& tree, CairoPainter& painter, const std::vector<PixelBox>& tiles,
                    std::uint32_t background) {
    long long pixels = 0;
    for (const PixelBox& tile : tiles) {
        painter.beginClip(tile, background);
        tree.draw(painter, tile);
        painter.endClip();
        pixels += tile.area();
    }
    return pixels;
}

Matrix stageToOutput(double stageWidth, double stageHeight, int outputWidth, int outputHeight) {
    return Matrix::scaling(outputWidth / (stageWidth > 0 ? stageWidth : 1),
                           outputHeight / (stageHeight > 0 ? stageHeight : 1));
}

} // namespace

struct StageRenderer::Impl {
    double stageWidth, stageHeight;
    int tileSize = DEFAULT_TILE_SIZE;
    BitmapData frame;
    std::unique_ptr<CairoPainter> painter;
    std::unique_ptr<RenderTree> tree;
    DamageGrid grid;
    const Stage* stage = nullptr;
    bool full = true;
    bool dirtyRegions = true;
    std::uint32_t background = 0xFFFFFFFF;
    std::vector<PixelRect> regions;
    std::vector<PixelBox> damage;
    Stats stats;

    Impl(double sw, double sh, int w, int h)
        : stageWidth(sw), stageHeight(sh), frame(std::max(1, w), std::max(1, h)),
          painter(std::make_unique<CairoPainter>(frame)), grid(frame.width(), frame.height(), tileSize) {}

    void reset() {
        painter = std::make_unique<CairoPainter>(frame);
        grid = DamageGrid(frame.width(), frame.height(), tileSize);
        tree.reset();
        full = true;
    }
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
    _impl->reset();
}

const std::vector<PixelRect>& StageRenderer::render(Stage& stage) {
    Impl& m = *_impl;
    m.regions.clear();
    m.stats = {};
    m.grid.clear();
    const Matrix toOutput = stageToOutput(m.stageWidth, m.stageHeight, m.frame.width(), m.frame.height());
    if (m.full || !m.tree || m.stage != &stage || !m.dirtyRegions) {
        m.tree = std::make_unique<RenderTree>(stage, toOutput, toOutput.a, toOutput.d, DirtyFlags::Consume);
        m.tree->build();
        m.stage = &stage;
        m.full = false;
        m.grid.addAll();
    } else {
        m.damage.clear();
        m.tree->update(m.damage);
        for (const PixelBox& b : m.damage) m.grid.add(b);
    }
    m.stats.objectsVisited = m.tree->visited();
    if (!m.grid.any()) return m.regions;
    m.stats.fullRedraw = m.grid.all();
    m.stats.pixelsRedrawn = drawTiles(*m.tree, *m.painter, m.grid.tiles(), m.background);
    for (const PixelBox& b : m.grid.rects()) m.regions.push_back({b.x0, b.y0, b.width(), b.height()});
    return m.regions;
}

BitmapData drawStage(Stage& stage, double stageWidth, double stageHeight, int outputWidth, int outputHeight,
                     std::uint32_t backgroundArgb, int tileSize) {
    BitmapData picture(std::max(1, outputWidth), std::max(1, outputHeight));
    const Matrix toOutput = stageToOutput(stageWidth, stageHeight, picture.width(), picture.height());
    RenderTree tree(stage, toOutput, toOutput.a, toOutput.d, DirtyFlags::Keep);
    tree.build();
    CairoPainter painter(picture);
    DamageGrid grid(picture.width(), picture.height(), tileSize);
    grid.addAll();
    drawTiles(tree, painter, grid.tiles(), backgroundArgb);
    return picture;
}

const BitmapData& StageRenderer::frame() const { return _impl->frame; }
void StageRenderer::invalidateAll() { _impl->full = true; }
void StageRenderer::setDirtyRegionsEnabled(bool on) { _impl->dirtyRegions = on; }
bool StageRenderer::dirtyRegionsEnabled() const { return _impl->dirtyRegions; }

void StageRenderer::setBackground(std::uint32_t argb) {
    if (argb == _impl->background) return;
    _impl->background = argb;
    _impl->full = true;
}

void StageRenderer::setTileSize(int pixels) {
    pixels = std::max(8, pixels);
    if (pixels == _impl->tileSize) return;
    _impl->tileSize = pixels;
    _impl->reset();
}
int StageRenderer::tileSize() const { return _impl->tileSize; }

const StageRenderer::Stats& StageRenderer::lastFrame() const { return _impl->stats; }

} // namespace tav
