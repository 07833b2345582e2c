#pragma once
// What the painter keeps of its drawing between frames: the coverage of every filled and stroked path
// (as a one-byte mask of device pixels) and the pixels of every gradient, keyed by everything they are
// made from. Partial and full redraws, and one-off pictures that share the cache, composite the same
// pieces, so caching changes no pixel: a piece is always made whole, never only the part a band needs.
#include "platform/core/Geometry.h"
#include "platform/display/Filters.h"
#include "platform/render/PixelBox.h"
#include <cstddef>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace tav {

class BitmapData;
class DisplayObject;
class KeptLayer;

class SurfaceCache {
  public:
    /// Enough for the pieces of every screen's steady frames at 800x600 (the title, the busiest, keeps
    /// about 17 MB); the story's poses that only repeat a scene later are the ones let go.
    static constexpr std::size_t DEFAULT_BUDGET_BYTES = std::size_t{24} << 20;

    explicit SurfaceCache(std::size_t budgetBytes = DEFAULT_BUDGET_BYTES);
    ~SurfaceCache();
    SurfaceCache(const SurfaceCache&) = delete;
    SurfaceCache& operator=(const SurfaceCache&) = delete;

    /// Ends a frame or a picture: frees the pieces made for it alone, and drops the least recently used
    /// pieces while the cache holds more than its budget. Pieces are kept from their second use on.
    void trim();
    void clear();

    struct Stats {
        std::size_t entries = 0;
        std::size_t bytes = 0;
        std::uint64_t hits = 0;   ///< since the cache was made
        std::uint64_t misses = 0; ///< pieces made
    };
    Stats stats() const;

    /// The picture of a container cached as a bitmap (see RenderNode::fromPicture), made at the given
    /// scales, as the renderer that tracks its changes last saw its content.
    struct Picture {
        std::weak_ptr<DisplayObject> of;
        double scaleX = 1, scaleY = 1;
        PixelBox box;
        std::shared_ptr<const BitmapData> pixels;
    };
    /// The picture kept of `object` at these scales, or null.
    const Picture* picture(const DisplayObject* object, double scaleX, double scaleY) const;
    void keepPicture(const DisplayObject* object, Picture picture);
    /// The object's content changed: its picture no longer shows it.
    void dropPicture(const DisplayObject* object);

    /// The layer of a glowing object, its glows applied, as the renderer that tracks its changes last saw
    /// its content: it holds for the same device transform, glows, scales and layer box.
    struct GlowLayer {
        std::weak_ptr<DisplayObject> of;
        Matrix world;
        std::vector<GlowFilter> glows;
        double scaleX = 1, scaleY = 1;
        PixelBox box;
        std::shared_ptr<const KeptLayer> pixels;
    };
    /// The glow layer kept of `object`, or null.
    const GlowLayer* glowLayer(const DisplayObject* object) const;
    void keepGlowLayer(const DisplayObject* object, GlowLayer layer);
    /// The object's content changed: its glow layer no longer shows it.
    void dropGlowLayer(const DisplayObject* object);

    /// The backend's side (CairoSurfaceCache.h); only the painter uses it.
    struct Impl;
    Impl& impl() { return *_impl; }

  private:
    std::unique_ptr<Impl> _impl;
    std::unordered_map<const DisplayObject*, Picture> _pictures;
    std::unordered_map<const DisplayObject*, GlowLayer> _glowLayers;
};

} // namespace tav
