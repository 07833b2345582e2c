/*
 * Makes pieces of drawing with Cairo (antialiased coverage of paths, pixels of gradients) and
 * keeps those that are asked for again, next to whole pictures and glow layers held per display
 * object. A request for a piece is hashed, looked up and, on a miss, made and passed to
 * remember(), which either keeps it or holds it only until the next trim. The cache owns each
 * surface it hands out, and trim() and clear() may destroy it, so they belong after the drawing
 * that uses it. The byte budget governs the kept pieces alone; pictures and glow layers leave when
 * their object dies, when dropped, or on clear().
 */
#include "platform/render/SurfaceCache.h"

#include "platform/render/CairoSurfaceCache.h"
#include "platform/render/GradientFill.h"

#include <algorithm>
#include <bit>
#include <type_traits>
#include <utility>
#include <vector>

namespace tav {

namespace {

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
    // The boost hash_combine step, widened to 64 bits.
    return h ^ (v + 0x9e3779b97f4a7c15ull + (h << 12) + (h >> 4));
}
// Hashes the bits, so 0.0 and -0.0 give different hashes although they compare equal; the worst
// result is a piece made twice.
std::uint64_t mix(std::uint64_t h, double v) {
    return mix(h, std::bit_cast<std::uint64_t>(v));
}
std::uint64_t mix(std::uint64_t h, const PixelBox& b) {
    const auto pack = [](int a, int c) {
        // The casts through 32 bits stop a negative coordinate from spreading its sign over the
        // other half: (-1, 2) packs to 0xFFFFFFFF00000002.
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) |
               static_cast<std::uint32_t>(c);
    };
    return mix(mix(h, pack(b.x0, b.y0)), pack(b.x1, b.y1));
}
std::uint64_t mix(std::uint64_t h, const Matrix& m) {
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty})
        h = mix(h, v);
    return h;
}

// Starts from the index of the paint's alternative, so a linear and a radial gradient with the
// same numbers begin apart. Any other kind of paint hashes to its index alone, and the comparison
// in the lookup has to tell such paints apart.
std::uint64_t gradientHash(const Paint& paint) {
    std::uint64_t h = paint.index();
    auto stops = [&h](const std::vector<GradientStop>& list) {
        for (const GradientStop& s : list)
            h = mix(mix(mix(h, s.offset), std::uint64_t{s.color.rgb}), s.color.alpha);
    };
    if (const auto* l = std::get_if<LinearGradient>(&paint)) {
        h = mix(mix(mix(mix(h, l->from.x), l->from.y), l->to.x), l->to.y);
        stops(l->stops);
    } else if (const auto* r = std::get_if<RadialGradient>(&paint)) {
        h = mix(mix(mix(mix(mix(h, r->center.x), r->center.y), r->radius), r->focus.x), r->focus.y);
        stops(r->stops);
    }
    return h;
}

std::size_t surfaceBytes(cairo_surface_t* s) {
    if (!s) return 0;
    // Counts the stride, not the width, because rows are padded: an A8 piece 5 pixels wide and 10
    // high takes 8 * 10 = 80 bytes.
    return static_cast<std::size_t>(cairo_image_surface_get_stride(s)) *
           static_cast<std::size_t>(cairo_image_surface_get_height(s));
}

cairo_surface_t* deviceSurface(cairo_format_t format, const PixelBox& box) {
    cairo_surface_t* s = cairo_image_surface_create(format, box.width(), box.height());
    // Cairo reports failure through an error surface, not a null pointer; it still has to be
    // destroyed, and callers get null instead.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    // Lets drawing code use device coordinates: for a box starting at (100, 50), device pixel
    // (103, 50) lands in column 3 of row 0.
    cairo_surface_set_device_offset(s, -box.x0, -box.y0);
    return s;
}

cairo_matrix_t toCairo(const Matrix& m) {
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    return cm;
}

cairo_surface_t* makeCoverage(const VectorPath& path, const Matrix& toDevice, const CoverageSpec& spec,
                              const PixelBox& box) {
    cairo_surface_t* s = deviceSurface(CAIRO_FORMAT_A8, box);
    if (!s) return nullptr;
    cairo_t* cr = cairo_create(s);
    const cairo_matrix_t m = toCairo(toDevice);
    // Set before the path and the line width, so both are in the object's own coordinates and a
    // stroke scales with the transform.
    cairo_set_matrix(cr, &m);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    buildCairoPath(cr, path);
    if (spec.mode == CoverageSpec::Mode::Stroke) {
        cairo_set_line_width(cr, spec.width);
        cairo_set_line_cap(cr, spec.cap == LineCap::Butt     ? CAIRO_LINE_CAP_BUTT
                               : spec.cap == LineCap::Square ? CAIRO_LINE_CAP_SQUARE
                                                             : CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, spec.join == LineJoin::Miter   ? CAIRO_LINE_JOIN_MITER
                                : spec.join == LineJoin::Bevel ? CAIRO_LINE_JOIN_BEVEL
                                                               : CAIRO_LINE_JOIN_ROUND);
        // The ratio of miter length to line width is never below 1, so a smaller limit could mean
        // nothing more than 1 does.
        cairo_set_miter_limit(cr, std::max(1.0, spec.miterLimit));
        cairo_stroke(cr);
    } else {
        cairo_set_fill_rule(cr, spec.mode == CoverageSpec::Mode::FillEvenOdd ? CAIRO_FILL_RULE_EVEN_ODD
                                                                             : CAIRO_FILL_RULE_WINDING);
        cairo_fill(cr);
    }
    // Ends only the context's hold on the surface; the caller's reference remains. The flush lets
    // the pixels be read directly, as largestFullBox does.
    cairo_destroy(cr);
    cairo_surface_flush(s);
    return s;
}

cairo_surface_t* makeGradient(const Paint& paint, const Matrix& toDevice, double opacity,
                              const PixelBox& box) {
    cairo_surface_t* s = deviceSurface(CAIRO_FORMAT_ARGB32, box);
    if (!s) return nullptr;
    // The pixels are written past Cairo, which requires a flush before and mark_dirty after. The
    // device offset does not apply to raw memory, so the box is passed along to place the pixels.
    cairo_surface_flush(s);
    auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s));
    if (!fillGradientPixels(pixels, cairo_image_surface_get_stride(s) / 4, box, paint, toDevice, opacity)) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    cairo_surface_mark_dirty(s);
    return s;
}

// The largest box of full coverage (255) in an A8 piece over `box`: each row's run of full pixels (a row
// counts only when they are one run), then the largest box of consecutive rows that share a run.
PixelBox largestFullBox(cairo_surface_t* s, const PixelBox& box) {
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    const int w = box.width(), h = box.height();
    std::vector<std::pair<int, int>> runs(static_cast<std::size_t>(h), {0, 0});
    for (int y = 0; y < h; ++y) {
        const unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        int a = 0;
        while (a < w && row[a] != 255)
            ++a;
        int b = a;
        while (b < w && row[b] == 255)
            ++b;
        int rest = b;
        while (rest < w && row[rest] != 255)
            ++rest;
        // A row with a second run keeps {0, 0}: for 0 255 255 0 255 the run is 1 to 3, but the
        // search stops at 4, short of the width 5. A row without full pixels gets {w, w}, which is
        // just as empty.
        if (rest == w) runs[static_cast<std::size_t>(y)] = {a, b};
    }
    PixelBox best;
    for (int top = 0; top < h; ++top) {
        // These are copies, so narrowing them leaves the rows' runs intact for later tops. With 4
        // rows left and a run of 20, no box can exceed 80 pixels, so a best of 100 ends this top
        // at once; an empty run ends it too.
        auto [x0, x1] = runs[static_cast<std::size_t>(top)];
        // Rows further down can only narrow the run: stop once no box from this row can be larger.
        for (int bottom = top; bottom<h&& static_cast<long long>(h - top) * (x1 - x0)> best.area();
             ++bottom) {
            x0 = std::max(x0, runs[static_cast<std::size_t>(bottom)].first);
            x1 = std::min(x1, runs[static_cast<std::size_t>(bottom)].second);
            const PixelBox candidate{box.x0 + x0, box.y0 + top, box.x0 + x1, box.y0 + bottom + 1};
            if (candidate.area() > best.area()) best = candidate;
        }
    }
    return best;
}

} // namespace

void buildCairoPath(cairo_t* cr, const VectorPath& path) {
    cairo_new_path(cr);
    // Cairo has no quadratic curves, so the current point is tracked here to convert them, and the
    // subpath's start is kept for what follows a Close.
    Point cur{}, start{};
    for (const PathCommand& c : path.commands()) {
        switch (c.kind) {
        case PathCommand::Kind::Move:
            cairo_move_to(cr, c.p1.x, c.p1.y);
            cur = start = c.p1;
            break;
        case PathCommand::Kind::Line:
            cairo_line_to(cr, c.p1.x, c.p1.y);
            cur = c.p1;
            break;
        case PathCommand::Kind::Quad: {
            // The cubic with the same curve: controls two thirds of the way to the quadratic's control.
            Point c1{cur.x + 2.0 / 3.0 * (c.p1.x - cur.x), cur.y + 2.0 / 3.0 * (c.p1.y - cur.y)};
            // From (0, 0) over control (3, 3) to (6, 0), the cubic's controls are (2, 2) and (4,
            // 2).
            Point c2{c.p2.x + 2.0 / 3.0 * (c.p1.x - c.p2.x), c.p2.y + 2.0 / 3.0 * (c.p1.y - c.p2.y)};
            cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, c.p2.x, c.p2.y);
            cur = c.p2;
            break;
        }
        case PathCommand::Kind::Cubic:
            cairo_curve_to(cr, c.p1.x, c.p1.y, c.p2.x, c.p2.y, c.p3.x, c.p3.y);
            cur = c.p3;
            break;
        case PathCommand::Kind::Close:
            cairo_close_path(cr);
            cur = start;
            break;
        }
    }
}

// With `make` false this only looks: null then means that no piece is kept. Null can also mean an
// empty box or a surface that could not be made.
cairo_surface_t* SurfaceCache::Impl::coverage(const VectorPath& path, const Matrix& toDevice,
                                              const CoverageSpec& spec, const PixelBox& box, bool make) {
    if (box.empty()) return nullptr;
    std::uint64_t h = mix(mix(mix(path.contentHash(), toDevice), box), static_cast<std::uint64_t>(spec.mode));
    // Cap and join stay out of the hash; strokes differing only in those share it and are told
    // apart by the comparison of the specs.
    if (spec.mode == CoverageSpec::Mode::Stroke) h = mix(mix(h, spec.width), spec.miterLimit);
    if (auto found = lookUp(
            h,
            [&](const Entry& e) {
                // Equal hashes do not prove equal pieces, so everything that shapes the pixels is
                // compared, with the long list of path commands last. The transform must match
                // exactly: even a shift by part of a pixel asks for a new piece.
                return !e.isGradient && e.spec == spec && e.toDevice == toDevice && e.box == box &&
                       e.path.commands() == path.commands();
            },
            make))
        return *found;
    if (!make) return nullptr;
    Entry e;
    e.hash = h;
    e.path = path;
    e.spec = spec;
    e.toDevice = toDevice;
    e.box = box;
    e.surface = makeCoverage(path, toDevice, spec, box);
    return remember(std::move(e));
}

cairo_surface_t* SurfaceCache::Impl::gradient(const Paint& paint, const Matrix& toDevice, double opacity,
                                              const PixelBox& box, bool make) {
    if (box.empty()) return nullptr;
    // Opacity is part of the key because it goes into the pixels, so a fading gradient asks for a
    // new piece at each step.
    const std::uint64_t h = mix(mix(mix(mix(gradientHash(paint), toDevice), box), opacity), std::uint64_t{1});
    if (auto found = lookUp(
            h,
            [&](const Entry& e) {
                return e.isGradient && e.opacity == opacity && e.toDevice == toDevice && e.box == box &&
                       e.paint == paint;
            },
            make))
        return *found;
    if (!make) return nullptr;
    Entry e;
    e.hash = h;
    e.isGradient = true;
    e.paint = paint;
    e.opacity = opacity;
    e.toDevice = toDevice;
    e.box = box;
    e.surface = makeGradient(paint, toDevice, opacity, box);
    return remember(std::move(e));
}

// Scans a piece once and remembers the answer by the surface's address. `box` must be the one the
// piece was made for, since later calls return the first result whatever box they pass.
PixelBox SurfaceCache::Impl::fullCoverage(cairo_surface_t* coverage, const PixelBox& box) {
    if (!coverage) return {};
    auto [it, added] = fullBoxes.try_emplace(coverage);
    if (added) it->second = largestFullBox(coverage, box);
    return it->second;
}

cairo_surface_t* SurfaceCache::Impl::remember(Entry entry) {
    // A piece is kept from the second time it is asked for: what moves every frame (a bobbing doll, a
    // scaling twinkle) then does not push out what stays, and what loops is kept on its second round.
    if (seenOnce.size() >= MAX_SEEN) seenOnce.clear();
    // True for a hash not seen before: the piece goes to the transient list and dies at the next
    // trim. Made a second time, it is kept. A piece later dropped for the budget is still in
    // seenOnce, so it is kept at once when made again, unless the set was emptied meanwhile.
    if (seenOnce.insert(entry.hash).second) {
        transient.push_back(entry.surface);
        return entry.surface;
    }
    entry.bytes =
        surfaceBytes(entry.surface) + sizeof(Entry) + entry.path.commands().size() * sizeof(PathCommand);
    bytes += entry.bytes;
    entries.push_front(std::move(entry));
    // The hash is read from the list because `entry` has been moved from. New pieces enter at the
    // front, while trim() drops from the back.
    index.emplace(entries.front().hash, entries.begin());
    // The piece just made stays until the next trim, even when it alone passes the budget: it is about
    // to be drawn.
    return entries.front().surface;
}

void SurfaceCache::Impl::drop(Entries::iterator it) {
    // Several entries may share a hash, so the iterator picks the right one. The loop must stop
    // after the erase, which invalidates `i`.
    for (auto [i, end] = index.equal_range(it->hash); i != end; ++i)
        if (i->second == it) {
            index.erase(i);
            break;
        }
    bytes -= it->bytes;
    // Must go along with the surface: a new one could get the same address and would inherit the
    // old box.
    fullBoxes.erase(it->surface);
    if (it->surface) cairo_surface_destroy(it->surface);
    entries.erase(it);
}

void SurfaceCache::Impl::dropTransient() {
    for (cairo_surface_t* s : transient) {
        fullBoxes.erase(s);
        if (s) cairo_surface_destroy(s);
    }
    transient.clear();
}

void SurfaceCache::Impl::trim() {
    dropTransient();
    // Stops as soon as the budget is met: with a budget of 60 and pieces of 30, 30 and 20 from
    // front to back, only the 20 goes.
    while (bytes > budgetBytes && !entries.empty())
        drop(std::prev(entries.end()));
}

void SurfaceCache::Impl::clear() {
    dropTransient();
    // Forgets the first requests too, so each piece has to be asked for twice again before it is
    // kept.
    seenOnce.clear();
    while (!entries.empty())
        drop(std::prev(entries.end()));
}

SurfaceCache::SurfaceCache(std::size_t budgetBytes) : _impl(std::make_unique<Impl>(budgetBytes)) {}
SurfaceCache::~SurfaceCache() = default;

void SurfaceCache::trim() {
    _impl->trim();
    std::erase_if(_pictures, [](const auto& entry) { return entry.second.of.expired(); });
    std::erase_if(_glowLayers, [](const auto& entry) { return entry.second.of.expired(); });
}
void SurfaceCache::clear() {
    _impl->clear();
    _pictures.clear();
    _glowLayers.clear();
}

const SurfaceCache::Picture* SurfaceCache::picture(const DisplayObject* object, double scaleX,
                                                   double scaleY) const {
    auto it = _pictures.find(object);
    // The scales must match exactly. Locking the weak reference rejects a picture left by a dead
    // object whose address a new one now has. The result points into the map, so it must not be
    // used once the picture is dropped or replaced.
    if (it == _pictures.end() || it->second.scaleX != scaleX || it->second.scaleY != scaleY ||
        it->second.of.lock().get() != object)
        return nullptr;
    return &it->second;
}

void SurfaceCache::keepPicture(const DisplayObject* object, Picture picture) {
    // One picture per object: keeping one for new scales replaces the old.
    _pictures[object] = std::move(picture);
}

void SurfaceCache::dropPicture(const DisplayObject* object) {
    _pictures.erase(object);
}

const SurfaceCache::GlowLayer* SurfaceCache::glowLayer(const DisplayObject* object) const {
    auto it = _glowLayers.find(object);
    // Checks only that the object is the same living one; unlike picture(), it compares no scale.
    if (it == _glowLayers.end() || it->second.of.lock().get() != object) return nullptr;
    return &it->second;
}

void SurfaceCache::keepGlowLayer(const DisplayObject* object, GlowLayer layer) {
    _glowLayers[object] = std::move(layer);
}

void SurfaceCache::dropGlowLayer(const DisplayObject* object) {
    _glowLayers.erase(object);
}

SurfaceCache::Stats SurfaceCache::stats() const {
    std::size_t pictureBytes = 0;
    // Pictures and glow layers are reckoned at 4 bytes a pixel, so a 100 x 50 box adds 20000. The
    // total can therefore exceed the budget, and transient pieces are not in it.
    for (const auto& [object, p] : _pictures)
        pictureBytes += static_cast<std::size_t>(p.box.area()) * 4;
    for (const auto& [object, g] : _glowLayers)
        pictureBytes += static_cast<std::size_t>(g.box.area()) * 4;
    return {_impl->entries.size() + _pictures.size() + _glowLayers.size(), _impl->bytes + pictureBytes,
            _impl->hits, _impl->misses};
}

} // namespace tav
