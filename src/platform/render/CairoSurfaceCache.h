#pragma once
// The cairo side of SurfaceCache: pieces are cairo image surfaces whose device offset places them in
// device pixels. Private to the renderer.
#include "platform/core/Geometry.h"
#include "platform/display/Paint.h"
#include "platform/display/VectorPath.h"
#include "platform/render/PixelBox.h"
#include "platform/render/SurfaceCache.h"

#include <cairo.h>

#include <list>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tav {

/// Adds the path's commands to `cr`'s current path (after clearing it).
void buildCairoPath(cairo_t* cr, const VectorPath& path);

/// How a path's coverage is made: filled with a rule, or stroked with a pen.
struct CoverageSpec {
    enum class Mode : std::uint8_t { FillNonZero, FillEvenOdd, Stroke };
    Mode mode = Mode::FillNonZero;
    double width = 0;
    LineCap cap = LineCap::Round;
    LineJoin join = LineJoin::Round;
    double miterLimit = 4;
    friend bool operator==(const CoverageSpec&, const CoverageSpec&) = default;

    static CoverageSpec fill(FillRule rule) {
        return {rule == FillRule::EvenOdd ? Mode::FillEvenOdd : Mode::FillNonZero};
    }
    static CoverageSpec stroke(const Stroke& s) {
        return {Mode::Stroke, s.width, s.cap, s.join, s.miterLimit};
    }
};

struct SurfaceCache::Impl {
    explicit Impl(std::size_t budget) : budgetBytes(budget) {}
    ~Impl() { clear(); }

    /// The A8 coverage of the path drawn with `toDevice` over the device pixels of `box`, drawn unclipped;
    /// null when no surface can be made.
    /// With `make` false, only a piece already kept is answered.
    cairo_surface_t* coverage(const VectorPath& path, const Matrix& toDevice, const CoverageSpec& spec,
                              const PixelBox& box, bool make = true);
    /// The premultiplied pixels of a gradient (its alpha multiplied by `opacity`) over `box`; null for a
    /// paint that is not a drawable gradient.
    cairo_surface_t* gradient(const Paint& paint, const Matrix& toDevice, double opacity, const PixelBox& box,
                              bool make = true);

    /// The largest box where a piece of coverage (a surface `coverage` answered, over `box`) is full: a
    /// fill with an opaque paint hides everything below it there. Worked out once per piece.
    PixelBox fullCoverage(cairo_surface_t* coverage, const PixelBox& box);

    void trim();
    void clear();

    struct Entry {
        std::uint64_t hash = 0;
        bool isGradient = false;
        // Coverage key.
        VectorPath path;
        CoverageSpec spec;
        // Gradient key.
        Paint paint;
        double opacity = 1;
        // Both.
        Matrix toDevice;
        PixelBox box;

        cairo_surface_t* surface = nullptr; ///< null: nothing to draw (a gradient that draws nothing)
        std::size_t bytes = 0;
    };
    using Entries = std::list<Entry>; // most recently used first

    /// The surface of the entry under hash `h` that `matches` accepts, made the most recently used and
    /// counted as a hit; otherwise counts a miss and answers nothing.
    template <class Matches>
    std::optional<cairo_surface_t*> lookUp(std::uint64_t h, Matches matches, bool countMiss = true) {
        for (auto [it, end] = index.equal_range(h); it != end; ++it) {
            if (matches(*it->second)) {
                ++hits;
                touch(it->second);
                return it->second->surface;
            }
        }
        if (countMiss) ++misses;
        return std::nullopt;
    }
    cairo_surface_t* remember(Entry entry);
    void touch(Entries::iterator it) { entries.splice(entries.begin(), entries, it); }
    void drop(Entries::iterator it);
    void dropTransient();

    /// Keys asked for once, so far; forgotten all at once when this many.
    static constexpr std::size_t MAX_SEEN = 1 << 14;

    std::size_t budgetBytes;
    std::size_t bytes = 0;
    std::uint64_t hits = 0, misses = 0;
    Entries entries;
    std::unordered_multimap<std::uint64_t, Entries::iterator> index;
    std::unordered_set<std::uint64_t> seenOnce;
    std::vector<cairo_surface_t*> transient; ///< made for this frame only; freed by the next trim
    std::unordered_map<const cairo_surface_t*, PixelBox> fullBoxes; ///< of live pieces asked about
};

} // namespace tav
