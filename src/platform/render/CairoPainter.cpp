#include "platform/render/CairoPainter.h"

#include "platform/display/Bitmap.h"
#include "platform/render/CairoSurfaceCache.h"
#include "platform/render/FontFiles.h"
#include "platform/render/Glow.h"
#include "platform/render/GradientFill.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

// NOTE: fontconfig (under cairo's font lookup) keeps a few pattern values it never frees; LeakSanitizer
// reads this hook in sanitizer builds, so those third-party allocations do not fail our test runs.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
// The list of suppressions used is not printed at exit, so a program's stderr stays its own.
extern "C" const char* __lsan_default_options();
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

namespace tav {

namespace {

cairo_matrix_t toCairo(const Matrix& m) {
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    return cm;
}

double channel(std::uint32_t rgb, int shift) {
    return static_cast<double>((rgb >> shift) & 0xFF) / 255.0;
}

// How far a stroke can reach beyond its path: half the width, more for miter joins and square caps.
double strokeReach(const Stroke& s) {
    double k = std::numbers::sqrt2;
    if (s.join == LineJoin::Miter) k = std::max(k, s.miterLimit);
    return s.width / 2 * k;
}

bool isGradient(const Paint& paint) {
    return std::holds_alternative<LinearGradient>(paint) || std::holds_alternative<RadialGradient>(paint);
}

// Whether every pixel the paint gives is opaque: a colour or a gradient whose stops all are.
bool isOpaque(const Paint& paint) {
    auto opaqueStops = [](const std::vector<GradientStop>& stops) {
        return !stops.empty() && std::all_of(stops.begin(), stops.end(),
                                             [](const GradientStop& s) { return s.color.alpha >= 1; });
    };
    if (const auto* c = std::get_if<Color>(&paint)) return c->alpha >= 1;
    if (const auto* l = std::get_if<LinearGradient>(&paint)) return opaqueStops(l->stops);
    if (const auto* r = std::get_if<RadialGradient>(&paint)) return opaqueStops(r->stops);
    return false;
}

// Sets a colour as the source; false when there is nothing to draw. Gradients go through
// Impl::setGradient.
bool setColor(cairo_t* cr, const Paint& paint, double opacity) {
    const auto* c = std::get_if<Color>(&paint);
    if (!c) return false;
    cairo_set_source_rgba(cr, channel(c->rgb, 16), channel(c->rgb, 8), channel(c->rgb, 0),
                          std::clamp(c->alpha, 0.0, 1.0) * opacity);
    return true;
}

std::string familyFor(const std::string& font) {
    static const std::map<std::string, std::string> aliases = {
        {"", "DejaVu Sans"},
        {"sans-serif", "DejaVu Sans"},
        {"sans", "DejaVu Sans"},
        {"_sans", "DejaVu Sans"},
        {"Arial", "DejaVu Sans"},
        {"Helvetica", "DejaVu Sans"},
        {"Verdana", "DejaVu Sans"},
        {"serif", "DejaVu Serif"},
        {"_serif", "DejaVu Serif"},
        {"Times", "DejaVu Serif"},
        {"Times New Roman", "DejaVu Serif"},
        {"monospace", "DejaVu Sans Mono"},
        {"_typewriter", "DejaVu Sans Mono"},
        {"Courier", "DejaVu Sans Mono"},
        {"Courier New", "DejaVu Sans Mono"},
    };
    auto it = aliases.find(font);
    return it != aliases.end() ? it->second : font;
}

// Greedy line breaking: paragraphs at newlines, words moved down when a line would pass the width.
std::vector<std::string> breakLines(cairo_t* cr, const std::string& text, double width) {
    std::vector<std::string> lines;
    auto advance = [cr](const std::string& s) {
        cairo_text_extents_t e;
        cairo_text_extents(cr, s.c_str(), &e);
        return e.x_advance;
    };
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string para = text.substr(pos, end - pos);
        if (!para.empty() && para.back() == '\r') para.pop_back();
        std::string line;
        std::size_t w = 0;
        while (w <= para.size()) {
            std::size_t sp = para.find(' ', w);
            if (sp == std::string::npos) sp = para.size();
            std::string word = para.substr(w, sp - w);
            std::string candidate = line.empty() ? word : line + " " + word;
            if (line.empty() || advance(candidate) <= width) {
                line = std::move(candidate);
            } else {
                lines.push_back(std::move(line));
                line = std::move(word);
            }
            w = sp + 1;
        }
        lines.push_back(std::move(line));
        pos = end + 1;
    }
    return lines;
}

} // namespace

struct CairoPainter::Impl {
    struct Layer {
        cairo_surface_t* surface = nullptr;
        cairo_t* cr = nullptr; // null for a layer with nothing to cover: its drawing goes nowhere
        PixelBox box;
        PixelBox whole; ///< what the layer covers in a picture drawn whole
        cairo_surface_t* mask = nullptr;
        cairo_t* maskCr = nullptr;
        bool masking = false;
    };

    BitmapData& target;
    std::shared_ptr<SurfaceCache> cache;
    cairo_surface_t* surface = nullptr;
    cairo_t* base = nullptr;
    std::vector<Layer> layers;
    PixelBox clip; ///< of the picture, set by beginClip
    std::vector<std::uint32_t> gradientPixels;
    cairo_surface_t* gradientSurface = nullptr; ///< the source while a gradient is drawn
    Matrix transform;
    bool transformUsable = true;
    cairo_font_options_t* fontOptions = nullptr;
    std::map<std::string, cairo_font_face_t*> faces;

    /// A bitmap resampled to device pixels, whole: cairo's rounding when it resamples depends on the
    /// extents it composites, so a bitmap placed by anything but whole pixels is resampled once over all
    /// it covers and then copied under the clip, which gives every band the pixels of a full redraw.
    struct Placed {
        const BitmapData* bitmap;
        std::shared_ptr<const BitmapData> picture; ///< set for pixels that never change: kept across frames
        Matrix transform;
        bool smoothing;
        PixelBox box;
        cairo_surface_t* surface;
        bool used;
    };
    std::vector<Placed> placed;

    Impl(BitmapData& t, std::shared_ptr<SurfaceCache> c) : target(t), cache(std::move(c)) {
        if (!cache) cache = std::make_shared<SurfaceCache>();
        surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(t.data()),
                                                      CAIRO_FORMAT_ARGB32, t.width(), t.height(), t.stride());
        base = cairo_create(surface);
        // Fixed font settings, so text looks the same whatever the machine's font configuration says.
        fontOptions = cairo_font_options_create();
        cairo_font_options_set_antialias(fontOptions, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(fontOptions, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(fontOptions, CAIRO_HINT_METRICS_OFF);
    }

    ~Impl() {
        while (!layers.empty())
            dropLayer();
        for (Placed& p : placed)
            cairo_surface_destroy(p.surface);
        for (auto& [name, face] : faces)
            cairo_font_face_destroy(face);
        cairo_font_options_destroy(fontOptions);
        cairo_destroy(base);
        cairo_surface_destroy(surface);
    }

    static void release(Layer& l) {
        if (l.maskCr) cairo_destroy(l.maskCr);
        if (l.mask) cairo_surface_destroy(l.mask);
        if (l.cr) cairo_destroy(l.cr);
        if (l.surface) cairo_surface_destroy(l.surface);
    }
    void dropLayer() {
        release(layers.back());
        layers.pop_back();
    }

    // The open layer (its mask while one is drawn), or the picture; null for a layer with nothing to cover.
    cairo_t* drawTarget() const {
        if (layers.empty()) return base;
        const Layer& l = layers.back();
        return l.masking ? l.maskCr : l.cr;
    }

    // Where drawing goes now, with the current transform set; null when nothing is to be drawn.
    cairo_t* current() {
        if (!transformUsable) return nullptr;
        cairo_t* cr = drawTarget();
        if (!cr) return nullptr;
        cairo_matrix_t m = toCairo(transform);
        cairo_set_matrix(cr, &m);
        return cr;
    }
    bool masking() const { return !layers.empty() && layers.back().masking; }

    // Sets a gradient as the source of `cr` for drawing inside `local` (the current transform's
    // coordinates): its pixels are computed for the part of that the current surface and clip can show,
    // and used as an untransformed image. False when there is nothing to draw.
    bool setGradient(cairo_t* cr, const Paint& paint, double opacity, const Rect& local) {
        return setGradientIn(cr, paint, opacity, PixelBox::covering(transform.applyRect(local)), shownBox());
    }
    bool setGradientIn(cairo_t* cr, const Paint& paint, double opacity, const PixelBox& area,
                       const PixelBox& limit) {
        const PixelBox box = area.intersected(limit);
        if (box.empty()) return false;
        gradientPixels.resize(static_cast<std::size_t>(box.width()) * static_cast<std::size_t>(box.height()));
        if (!fillGradientPixels(gradientPixels.data(), box.width(), box, paint, transform, opacity))
            return false;
        gradientSurface = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(gradientPixels.data()), CAIRO_FORMAT_ARGB32, box.width(),
            box.height(), box.width() * 4);
        cairo_surface_set_device_offset(gradientSurface, -box.x0, -box.y0);
        cairo_identity_matrix(cr);
        cairo_set_source_surface(cr, gradientSurface, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        const cairo_matrix_t m = toCairo(transform);
        cairo_set_matrix(cr, &m);
        return true;
    }
    // After drawing with a gradient: the source lets go of the pixels, which the next gradient reuses.
    void dropGradient(cairo_t* cr) {
        if (!gradientSurface) return;
        cairo_set_source_rgba(cr, 0, 0, 0, 1);
        cairo_surface_destroy(gradientSurface);
        gradientSurface = nullptr;
    }

    PixelBox frame() const { return {0, 0, target.width(), target.height()}; }
    // What the current surface covers in a picture drawn whole.
    PixelBox whole() const { return layers.empty() ? frame() : layers.back().whole; }
    PixelBox shownBox() const { return layers.empty() ? clip : layers.back().box; }

    // Paints the path's coverage over `box` (device pixels, as large as in a picture drawn whole) with the
    // paint, or adds it to the open mask. Coverage and gradients come from the cache: the same pieces
    // whichever band is drawn, so that a band holds exactly the pixels of a full redraw.
    void paintCoverage(cairo_t* cr, const VectorPath& path, const CoverageSpec& spec, const Paint& paint,
                       double opacity, const PixelBox& box) {
        if (!box.intersects(shownBox())) return;
        SurfaceCache::Impl& pieces = cache->impl();
        cairo_surface_t* coverage = pieces.coverage(path, transform, spec, box);
        if (!coverage) return;
        cairo_save(cr);
        cairo_identity_matrix(cr);
        bool drawn = true;
        if (masking()) {
            cairo_set_source_rgba(cr, 0, 0, 0, 1);
        } else if (isGradient(paint)) {
            cairo_surface_t* g = pieces.gradient(paint, transform, opacity, box);
            drawn = g != nullptr;
            if (drawn) {
                cairo_set_source_surface(cr, g, 0, 0);
                cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
            }
        } else {
            drawn = setColor(cr, paint, opacity);
        }
        if (drawn) cairo_mask_surface(cr, coverage, 0, 0);
        cairo_restore(cr);
    }

    // Paints the bitmap with the current transform, its corner at the origin, clipped to its box.
    void paintBitmap(cairo_t* into, const BitmapData& bitmap, bool smoothing, double alpha) {
        // cairo only reads from a source surface, so wrapping the const pixels is safe.
        auto* pixels = const_cast<unsigned char*>(reinterpret_cast<const unsigned char*>(bitmap.data()));
        cairo_surface_t* s = cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, bitmap.width(),
                                                                 bitmap.height(), bitmap.stride());
        cairo_save(into);
        const cairo_matrix_t m = toCairo(transform);
        cairo_set_matrix(into, &m);
        cairo_set_source_surface(into, s, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(into),
                                 smoothing ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
        cairo_rectangle(into, 0, 0, bitmap.width(), bitmap.height());
        cairo_clip(into);
        if (masking()) cairo_set_source_rgba(into, 0, 0, 0, 1);
        cairo_paint_with_alpha(into, alpha);
        cairo_restore(into);
        cairo_surface_destroy(s);
    }

    cairo_surface_t* placedBitmap(const BitmapData& bitmap, const std::shared_ptr<const BitmapData>& picture,
                                  bool smoothing, const PixelBox& box) {
        for (Placed& p : placed)
            if (p.bitmap == &bitmap && p.smoothing == smoothing && p.transform == transform && p.box == box &&
                p.picture == picture) {
                p.used = true;
                return p.surface;
            }
        cairo_surface_t* piece = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.width(), box.height());
        cairo_surface_set_device_offset(piece, -box.x0, -box.y0);
        cairo_t* cr = cairo_create(piece);
        paintBitmap(cr, bitmap, smoothing, 1);
        cairo_destroy(cr);
        cairo_surface_flush(piece);
        placed.push_back({&bitmap, picture, transform, smoothing, box, piece, true});
        return piece;
    }

    void drawBitmap(const BitmapData& bitmap, const std::shared_ptr<const BitmapData>& picture,
                    bool smoothing, double opacity) {
        if (bitmap.width() <= 0 || bitmap.height() <= 0 || opacity <= 0) return;
        cairo_t* cr = current();
        if (!cr) return;
        const Matrix& t = transform;
        const bool wholePixels = t.a == 1 && t.b == 0 && t.c == 0 && t.d == 1 && t.tx == std::floor(t.tx) &&
                                 t.ty == std::floor(t.ty);
        if (wholePixels || masking()) {
            paintBitmap(cr, bitmap, smoothing, masking() ? 1.0 : opacity);
            return;
        }
        const PixelBox box =
            PixelBox::covering(t.applyRect(Rect{0, 0, double(bitmap.width()), double(bitmap.height())}))
                .intersected(whole());
        if (!box.intersects(shownBox())) return;
        cairo_surface_t* piece = placedBitmap(bitmap, picture, smoothing, box);
        cairo_save(cr);
        cairo_identity_matrix(cr);
        cairo_set_source_surface(cr, piece, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_paint_with_alpha(cr, opacity);
        cairo_restore(cr);
    }

    cairo_font_face_t* face(const TextStyle& style) {
        std::string key = familyFor(style.font) + (style.bold ? "|b" : "|") + (style.italic ? "i" : "");
        auto it = faces.find(key);
        if (it != faces.end()) return it->second;
        cairo_font_face_t* f = nullptr;
#ifdef __EMSCRIPTEN__
        // The browser has no font configuration to look faces up in: they come from the packed files.
        f = fontFileFace(familyFor(style.font), style.bold, style.italic);
#endif
        if (!f)
            f = cairo_toy_font_face_create(familyFor(style.font).c_str(),
                                           style.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                                           style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        faces.emplace(key, f);
        return f;
    }
};

CairoPainter::CairoPainter(BitmapData& target, std::shared_ptr<SurfaceCache> cache)
    : _impl(std::make_unique<Impl>(target, std::move(cache))) {}
CairoPainter::~CairoPainter() = default;

void CairoPainter::beginClip(const PixelBox& clip, std::optional<std::uint32_t> background) {
    cairo_t* cr = _impl->base;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    PixelBox c = clip.intersected({0, 0, _impl->target.width(), _impl->target.height()});
    _impl->clip = c;
    cairo_rectangle(cr, c.x0, c.y0, c.width(), c.height());
    cairo_clip(cr);
    if (!background) return;
    const std::uint32_t backgroundArgb = *background;
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    const double a = channel(backgroundArgb, 24);
    // The colour is premultiplied; cairo takes it straight.
    auto straight = [&](int shift) {
        return a > 0 ? std::min(1.0, channel(backgroundArgb, shift) / a) : 0.0;
    };
    cairo_set_source_rgba(cr, straight(16), straight(8), straight(0), a);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void CairoPainter::beginClip(const PixelBox& clip, const BitmapData& under) {
    beginClip(clip);
    if (under.width() != _impl->target.width() || under.height() != _impl->target.height()) return;
    cairo_t* cr = _impl->base;
    auto* pixels = const_cast<unsigned char*>(reinterpret_cast<const unsigned char*>(under.data()));
    cairo_surface_t* s = cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, under.width(),
                                                             under.height(), under.stride());
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_surface_destroy(s);
}

void CairoPainter::endClip() {
    while (!_impl->layers.empty())
        _impl->dropLayer();
    cairo_restore(_impl->base);
    cairo_surface_flush(_impl->surface);
}

void CairoPainter::setTransform(const Matrix& toDevice) {
    _impl->transform = toDevice;
    _impl->transformUsable = toDevice.usable();
}

void CairoPainter::fillPath(const VectorPath& path, FillRule rule, const Paint& paint, double opacity) {
    if (path.empty()) return;
    cairo_t* cr = _impl->current();
    if (!cr || (!_impl->masking() && (opacity <= 0 || !isPainted(paint)))) return;
    const PixelBox box =
        PixelBox::covering(_impl->transform.applyRect(path.bounds())).intersected(_impl->whole());
    _impl->paintCoverage(cr, path, CoverageSpec::fill(rule), paint, opacity, box);
}

void CairoPainter::strokePath(const VectorPath& path, const Stroke& stroke, double opacity) {
    if (path.empty() || !(stroke.width > 0)) return;
    cairo_t* cr = _impl->current();
    if (!cr || (!_impl->masking() && (opacity <= 0 || !isPainted(stroke.paint)))) return;
    // cairo leaves out the parts of round joins and caps that it judges outside the clip, which would
    // change the rows next to a band's edge; a stroke's coverage is made unclipped, as large as it is in a
    // picture drawn whole. The reach in device pixels: the pen's half width under the transform's largest
    // stretch.
    const Matrix& t = _impl->transform;
    const double stretch = std::sqrt(std::max(t.a * t.a + t.b * t.b, t.c * t.c + t.d * t.d)) +
                           std::sqrt(std::min(t.a * t.a + t.b * t.b, t.c * t.c + t.d * t.d));
    const double reach = strokeReach(stroke) * stretch + 1;
    const Rect b = t.applyRect(path.bounds());
    const PixelBox box =
        PixelBox::covering(Rect{b.x - reach, b.y - reach, b.width + 2 * reach, b.height + 2 * reach})
            .intersected(_impl->whole());
    _impl->paintCoverage(cr, path, CoverageSpec::stroke(stroke), stroke.paint, opacity, box);
}

std::optional<PixelBox> CairoPainter::opaqueFillBox(const VectorPath& path, FillRule rule,
                                                    const Paint& paint) {
    if (path.empty() || !_impl->transformUsable || !isOpaque(paint)) return PixelBox{};
    // The same pieces fillPath composites, so the answer holds for exactly what it draws. Only pieces
    // already kept are asked: making one here would cost more than drawing what it hides.
    const Matrix& t = _impl->transform;
    const PixelBox box = PixelBox::covering(t.applyRect(path.bounds())).intersected(_impl->whole());
    SurfaceCache::Impl& pieces = _impl->cache->impl();
    if (box.empty()) return PixelBox{};
    if (isGradient(paint) && !pieces.gradient(paint, t, 1.0, box, false)) return std::nullopt;
    cairo_surface_t* coverage = pieces.coverage(path, t, CoverageSpec::fill(rule), box, false);
    if (!coverage) return std::nullopt;
    return pieces.fullCoverage(coverage, box);
}

void CairoPainter::drawText(const std::string& text, const TextStyle& style, double opacity) {
    if (text.empty() || opacity <= 0 || !(style.size > 0) || !(style.width > 0) || !(style.height > 0))
        return;
    cairo_t* cr = _impl->current();
    if (!cr) return;
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, style.width, style.height);
    cairo_clip(cr);
    cairo_set_font_face(cr, _impl->face(style));
    cairo_set_font_size(cr, style.size);
    cairo_set_font_options(cr, _impl->fontOptions);
    if (_impl->masking()) {
        cairo_set_source_rgba(cr, 0, 0, 0, 1);
    } else if (isGradient(style.color)
                   ? !_impl->setGradient(cr, style.color, opacity, Rect{0, 0, style.width, style.height})
                   : !setColor(cr, style.color, opacity)) {
        cairo_restore(cr);
        return;
    }
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    const double lineHeight = style.size * style.lineSpacing;
    double baseline = fe.ascent;
    for (const std::string& line : breakLines(cr, text, style.width)) {
        if (baseline - fe.ascent > style.height) break;
        if (!line.empty()) {
            cairo_text_extents_t e;
            cairo_text_extents(cr, line.c_str(), &e);
            double x = 0;
            if (style.align == TextAlign::Center) x = (style.width - e.x_advance) / 2;
            if (style.align == TextAlign::Right) x = style.width - e.x_advance;
            cairo_move_to(cr, x, baseline);
            cairo_show_text(cr, line.c_str());
        }
        baseline += lineHeight;
    }
    cairo_restore(cr);
    _impl->dropGradient(cr);
}

void CairoPainter::drawBitmap(const BitmapData& bitmap, bool smoothing, double opacity) {
    _impl->drawBitmap(bitmap, nullptr, smoothing, opacity);
}

void CairoPainter::drawPicture(const std::shared_ptr<const BitmapData>& picture, double opacity) {
    if (picture) _impl->drawBitmap(*picture, picture, true, opacity);
}

void CairoPainter::endFrame() {
    std::erase_if(_impl->placed, [](Impl::Placed& p) {
        const bool keep = p.used && p.picture;
        if (!keep) cairo_surface_destroy(p.surface);
        p.used = false;
        return !keep;
    });
}

PixelBox CairoPainter::frameBox() const {
    return _impl->frame();
}

SurfaceCache& CairoPainter::cache() const {
    return *_impl->cache;
}

void CairoPainter::beginLayer(const PixelBox& bounds, const PixelBox& whole) {
    Impl::Layer layer;
    layer.box = bounds;
    layer.whole = whole.united(bounds);
    if (!bounds.empty()) {
        layer.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bounds.width(), bounds.height());
        // Drawing into the layer uses the same device coordinates as the picture.
        cairo_surface_set_device_offset(layer.surface, -bounds.x0, -bounds.y0);
        layer.cr = cairo_create(layer.surface);
    }
    _impl->layers.push_back(layer);
}

void CairoPainter::applyGlow(const GlowFilter& glow, double blurScaleX, double blurScaleY) {
    if (_impl->layers.empty() || !_impl->layers.back().surface) return;
    cairo_surface_t* s = _impl->layers.back().surface;
    cairo_surface_flush(s);
    applyGlowToPixels(reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s)),
                      cairo_image_surface_get_width(s), cairo_image_surface_get_height(s),
                      cairo_image_surface_get_stride(s) / 4, glow, blurScaleX, blurScaleY);
    cairo_surface_mark_dirty(s);
}

void CairoPainter::beginMask() {
    if (_impl->layers.empty()) return;
    Impl::Layer& l = _impl->layers.back();
    l.masking = true;
    if (!l.cr || l.mask) return;
    l.mask = cairo_image_surface_create(CAIRO_FORMAT_A8, l.box.width(), l.box.height());
    cairo_surface_set_device_offset(l.mask, -l.box.x0, -l.box.y0);
    l.maskCr = cairo_create(l.mask);
}

void CairoPainter::endMask() {
    if (_impl->layers.empty()) return;
    Impl::Layer& l = _impl->layers.back();
    l.masking = false;
    if (l.mask) cairo_surface_flush(l.mask);
}

namespace {
// A layer's surface, with the device offset it was drawn at, kept after the layer ended.
struct CairoKeptLayer final : KeptLayer {
    explicit CairoKeptLayer(cairo_surface_t* s) : surface(cairo_surface_reference(s)) {}
    ~CairoKeptLayer() override { cairo_surface_destroy(surface); }
    CairoKeptLayer(const CairoKeptLayer&) = delete;
    CairoKeptLayer& operator=(const CairoKeptLayer&) = delete;
    cairo_surface_t* surface;
};

// Composites a layer's surface (placed by its device offset) onto `below` at the opacity, through the
// layer's mask if it has one.
void compositeLayer(cairo_t* below, cairo_surface_t* surface, cairo_surface_t* mask, const PixelBox& box,
                    double opacity) {
    cairo_surface_flush(surface);
    cairo_save(below);
    cairo_identity_matrix(below);
    cairo_set_source_surface(below, surface, 0, 0);
    if (mask) {
        if (opacity < 1) {
            // Scaling the coverage folds the opacity into the one mask operation.
            unsigned char* m = cairo_image_surface_get_data(mask);
            const int stride = cairo_image_surface_get_stride(mask);
            const auto a = static_cast<unsigned>(std::lround(opacity * 255.0));
            for (int y = 0; y < box.height(); ++y)
                for (int x = 0; x < box.width(); ++x) {
                    unsigned char& v = m[y * stride + x];
                    v = static_cast<unsigned char>((v * a + 127u) / 255u);
                }
            cairo_surface_mark_dirty(mask);
        }
        cairo_mask_surface(below, mask, 0, 0);
    } else {
        cairo_paint_with_alpha(below, opacity);
    }
    cairo_restore(below);
}
} // namespace

void CairoPainter::endLayer(double opacity) {
    if (_impl->layers.empty()) return;
    Impl::Layer l = _impl->layers.back();
    _impl->layers.pop_back(); // `l` now owns the layer's surfaces
    cairo_t* below = _impl->drawTarget();
    if (l.surface && below && opacity > 0) compositeLayer(below, l.surface, l.mask, l.box, opacity);
    Impl::release(l);
}

std::shared_ptr<const KeptLayer> CairoPainter::endLayerKept(double opacity) {
    if (_impl->layers.empty()) return nullptr;
    const Impl::Layer& l = _impl->layers.back();
    if (!l.surface || l.mask) {
        endLayer(opacity);
        return nullptr;
    }
    cairo_surface_flush(l.surface);
    auto kept = std::make_shared<CairoKeptLayer>(l.surface);
    endLayer(opacity);
    return kept;
}

void CairoPainter::drawKeptLayer(const KeptLayer& layer, double opacity) {
    cairo_t* below = _impl->drawTarget();
    if (!below || opacity <= 0) return;
    compositeLayer(below, static_cast<const CairoKeptLayer&>(layer).surface, nullptr, PixelBox{}, opacity);
}

} // namespace tav
