#pragma once
// What the painter keeps of its drawing between frames: the coverage of every filled and stroked path
// (as a one-byte mask of device pixels) and the pixels of every gradient, keyed by everything they are
// made from. Partial and full redraws, and one-off pictures that share the cache, composite the same
// pieces, so caching changes no pixel: a piece is always made whole, never only the part a band needs.
#include <cstddef>
#include <cstdint>
#include <memory>

namespace tav {

class SurfaceCache {
  public:
    /// Enough for every piece of a busy screen at 800x600 several times over.
    static constexpr std::size_t DEFAULT_BUDGET_BYTES = std::size_t{32} << 20;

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

    /// The backend's side (CairoSurfaceCache.h); only the painter uses it.
    struct Impl;
    Impl& impl() { return *_impl; }

  private:
    std::unique_ptr<Impl> _impl;
};

} // namespace tav
