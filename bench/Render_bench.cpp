// Rendering costs on a busy 800x600 screen like a dressed doll's: hundreds of bezier shapes with
// gradients, masked groups, opacity groups and a glow. The same scene drawn with raw cairo calls gives
// the runtime's overhead as a ratio in the same run.
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/io/Jpeg.h"
#include "platform/io/Picture.h"
#include "platform/render/Glow.h"
#include "platform/render/StageRenderer.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <random>

namespace tav {
namespace {

constexpr int W = 800, H = 600;

struct Item {
    VectorPath path;
    Paint fill;
    std::optional<Stroke> stroke;
    Matrix m;
};
// `m` places the group's items on the stage, while `mask` stays outside it and must already be in
// stage coordinates.
struct Group {
    Matrix m;
    double alpha = 1;
    std::optional<VectorPath> mask; // in stage coordinates
    std::optional<GlowFilter> glow;
    std::vector<Item> items;
};
struct Scene {
    Item background;
    std::vector<Group> groups;
};

// 6 masked groups of 30 shapes, 30 opacity groups of 6, a glowing group of 20, about 400 shapes in all.
Scene makeScene() {
    // The fixed seed gives the generator the same sequence in each run, so timings stay
    // comparable. The helpers below all draw from it in turn: one more draw anywhere changes every
    // shape that follows.
    std::mt19937 rng(7);
    auto u = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
    auto colour = [&] { return static_cast<std::uint32_t>(rng() & 0xFFFFFF); };
    auto item = [&](double size) {
        Item it;
        VectorPath& p = it.path;
        // A closed blob: one curve down the right side from (0, -size) to (0, size), one back up
        // the left. The control points reach out to 1.4 times the size, so the outlines differ
        // from item to item.
        p.moveTo(0, -size);
        p.cubicTo(size * u(0.8, 1.4), -size, size, size * u(0.5, 1), 0, size);
        p.cubicTo(-size * u(0.8, 1.3), size, -size, -size * u(0.4, 0.9), 0, -size);
        p.close();
        // About half the items get a radial gradient and half a linear one, and about a third also
        // get an outline. The radial focus lies a third of the size off centre on both axes, about
        // 0.47 of the radius, so it stays inside the circle.
        if (rng() % 2) {
            it.fill = RadialGradient{{0, 0},
                                     size,
                                     {-size / 3, -size / 3},
                                     {{0, {0xFFFFFF, 1}}, {0.5, {colour(), 1}}, {1, {colour(), 1}}}};
        } else {
            it.fill = LinearGradient{{-size, 0}, {size, 0}, {{0, {colour(), 1}}, {1, {colour(), 0.8}}}};
        }
        if (rng() % 3 == 0) it.stroke = Stroke{Color{colour(), 1}, u(1, 3)};
        it.m = Matrix{std::cos(u(0, 3)), std::sin(u(0, 3)), -std::sin(u(0, 3)), std::cos(u(0, 3)), 0, 0};
        it.m = Matrix::translation(u(-60, 60), u(-60, 60)) * it.m;
        return it;
    };
    Scene s;
    s.background.path = VectorPath::rect(0, 0, W, H);
    s.background.fill = LinearGradient{{0, 0}, {0, H}, {{0, {0xFFE0F0, 1}}, {1, {0xE0D0FF, 1}}}};
    // The masks are in stage coordinates, so each repeats its group's own translation: x is 90,
    // 215 and so on up to 715, with y at 150.
    for (int g = 0; g < 6; ++g) {
        Group gr;
        gr.m = Matrix::translation(90 + g * 125, 150);
        gr.mask = VectorPath::ellipse(90 + g * 125, 150, 55, 80);
        for (int i = 0; i < 30; ++i)
            gr.items.push_back(item(u(15, 40)));
        s.groups.push_back(std::move(gr));
    }
    for (int g = 0; g < 30; ++g) {
        Group gr;
        gr.m = Matrix::translation(u(60, 740), u(300, 560));
        // Always below 1, so each of these groups has to be composed as a whole before it is
        // blended.
        gr.alpha = u(0.4, 0.9);
        for (int i = 0; i < 6; ++i)
            gr.items.push_back(item(u(10, 30)));
        s.groups.push_back(std::move(gr));
    }
    // Added last, so it lies over the other groups. The total is 6 * 30 + 30 * 6 + 20 = 380
    // shapes, and the background makes 381.
    Group doll;
    doll.m = Matrix::translation(400, 330);
    doll.glow = GlowFilter{0xFF80C0, 1, 8, 8, 2, 2, false, false};
    for (int i = 0; i < 20; ++i)
        doll.items.push_back(item(u(20, 45)));
    s.groups.push_back(std::move(doll));
    return s;
}

std::shared_ptr<Shape> shapeOf(const Item& it) {
    auto s = std::make_shared<Shape>();
    s->addGraphic(ShapeGraphic{it.path, it.fill, FillRule::NonZero, it.stroke});
    s->setMatrix(it.m);
    return s;
}

// The scene as a display tree: one root holding the background, a container for each group and its
// mask, then the mover on top. Children are added in the order the raw cairo version paints them,
// because that order decides what covers what.
struct RuntimeScene {
    Stage stage{W, H, 30};
    std::shared_ptr<Container> root = std::make_shared<Container>();
    std::shared_ptr<Shape> mover;

    explicit RuntimeScene(const Scene& scene) {
        stage.addChild(root);
        root->addChild(shapeOf(scene.background));
        for (const Group& g : scene.groups) {
            auto c = std::make_shared<Container>();
            c->setMatrix(g.m);
            c->setAlpha(g.alpha);
            for (const Item& it : g.items)
                c->addChild(shapeOf(it));
            if (g.glow) c->setFilters({*g.glow});
            root->addChild(c);
            // The mask goes beside its group under the root, which has no transform of its own.
            // Inside the group it would be moved by the group's matrix as well, and the first one
            // would land at x = 180 instead of 90.
            if (g.mask) {
                auto m = std::make_shared<Shape>();
                m->addGraphic(ShapeGraphic{*g.mask, Color{0, 1}, FillRule::NonZero, std::nullopt});
                root->addChild(m);
                c->setMask(m);
            }
        }
        mover = std::make_shared<Shape>();
        mover->addGraphic(ShapeGraphic{VectorPath::ellipse(0, 0, 10, 10), Color{0x3060FF, 1},
                                       FillRule::NonZero, std::nullopt});
        mover->setPosition(100, 280);
        root->addChild(mover);
    }
};

// Built at the first call and then shared, so the runtime and the raw cairo benchmarks draw the
// same random shapes. The callers ask for it before their timed loops, which keeps its making out
// of the figures.
const Scene& scene() {
    static const Scene s = makeScene();
    return s;
}

void BM_RenderFullFrame(benchmark::State& state) {
    RuntimeScene rs(scene());
    StageRenderer r(W, H, W, H);
    for (auto _ : state) {
        // Without this, the passes after the first would find nothing changed and would measure an
        // idle frame.
        r.invalidateAll();
        benchmark::DoNotOptimize(r.render(rs.stage).data());
    }
}
BENCHMARK(BM_RenderFullFrame)->Unit(benchmark::kMillisecond);

void BM_RenderOneSmallMove(benchmark::State& state) {
    RuntimeScene rs(scene());
    StageRenderer r(W, H, W, H);
    // The first picture is drawn in full before timing starts, so that the loop pays only for what
    // the mover changes.
    r.render(rs.stage);
    double x = 100;
    long long pixels = 0;
    for (auto _ : state) {
        // Moves 3 pixels a frame. From 100 it gets to 703, the first value above 700, and the next
        // frame starts again at 100.
        x = x > 700 ? 100 : x + 3;
        rs.mover->setX(x);
        benchmark::DoNotOptimize(r.render(rs.stage).data());
        pixels += r.lastFrame().pixelsRedrawn;
    }
    state.counters["px/frame"] = static_cast<double>(pixels) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RenderOneSmallMove)->Unit(benchmark::kMillisecond);

// Nothing changes between the frames, so this is the cost of finding out that there is nothing to
// redraw.
void BM_RenderIdleFrame(benchmark::State& state) {
    RuntimeScene rs(scene());
    StageRenderer r(W, H, W, H);
    r.render(rs.stage);
    for (auto _ : state)
        benchmark::DoNotOptimize(r.render(rs.stage).size());
}
BENCHMARK(BM_RenderIdleFrame);

void BM_RenderRootToWhiteBitmap(benchmark::State& state) {
    RuntimeScene rs(scene());
    for (auto _ : state) {
        BitmapData p = drawObjectToBitmap(*rs.root, W, H, 0xFFFFFFFF);
        benchmark::DoNotOptimize(p.data());
    }
}
BENCHMARK(BM_RenderRootToWhiteBitmap)->Unit(benchmark::kMillisecond);

void BM_RenderJpegQuality100(benchmark::State& state) {
    RuntimeScene rs(scene());
    // Drawn once outside the loop, so that only the encoding is timed.
    const BitmapData p = drawObjectToBitmap(*rs.root, W, H, 0xFFFFFFFF);
    for (auto _ : state)
        benchmark::DoNotOptimize(encodeJpeg(p, 100).size());
}
BENCHMARK(BM_RenderJpegQuality100)->Unit(benchmark::kMillisecond);

// The same scene with cairo calls only: no tree, no records, no layers of our own.
void rawPath(cairo_t* cr, const VectorPath& path) {
    cairo_new_path(cr);
    for (const PathCommand& c : path.commands()) {
        switch (c.kind) {
        case PathCommand::Kind::Move:
            cairo_move_to(cr, c.p1.x, c.p1.y);
            break;
        case PathCommand::Kind::Line:
            cairo_line_to(cr, c.p1.x, c.p1.y);
            break;
        case PathCommand::Kind::Cubic:
            cairo_curve_to(cr, c.p1.x, c.p1.y, c.p2.x, c.p2.y, c.p3.x, c.p3.y);
            break;
        case PathCommand::Kind::Quad:
            cairo_line_to(cr, c.p2.x, c.p2.y);
            break;
        case PathCommand::Kind::Close:
            cairo_close_path(cr);
            break;
        }
    }
}
// Makes a paint the current cairo source. A plain colour is set directly and returns early; the
// two gradients build a pattern and share the code that adds their stops.
void rawSource(cairo_t* cr, const Paint& paint) {
    // Takes one channel out of a packed colour and scales it to 0..1: for 0xFF80C0, a shift of 16
    // gives 255 / 255 = 1, and a shift of 8 gives 128 / 255, about 0.5.
    auto ch = [](std::uint32_t rgb, int s) { return ((rgb >> s) & 0xFF) / 255.0; };
    cairo_pattern_t* p = nullptr;
    std::vector<GradientStop> stops;
    if (const auto* c = std::get_if<Color>(&paint)) {
        cairo_set_source_rgba(cr, ch(c->rgb, 16), ch(c->rgb, 8), ch(c->rgb, 0), c->alpha);
        return;
    }
    if (const auto* l = std::get_if<LinearGradient>(&paint)) {
        p = cairo_pattern_create_linear(l->from.x, l->from.y, l->to.x, l->to.y);
        stops = l->stops;
    } else if (const auto* r = std::get_if<RadialGradient>(&paint)) {
        // The inner circle has radius 0 and sits at the focus, so the first stop's colour starts
        // there and the last is reached at the outer circle.
        p = cairo_pattern_create_radial(r->focus.x, r->focus.y, 0, r->center.x, r->center.y, r->radius);
        stops = r->stops;
    }
    for (const GradientStop& s : stops)
        cairo_pattern_add_color_stop_rgba(p, s.offset, ch(s.color.rgb, 16), ch(s.color.rgb, 8),
                                          ch(s.color.rgb, 0), s.color.alpha);
    cairo_set_source(cr, p);
    // The context holds its own reference to the pattern after cairo_set_source, so this releases
    // only ours.
    cairo_pattern_destroy(p);
}
void rawItem(cairo_t* cr, const Matrix& parent, const Item& it) {
    const Matrix m = parent * it.m;
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    // This replaces the context's whole matrix, which is why the parent's is multiplied in first.
    // It must come before the path and the source, since the gradient and the line width are given
    // in the item's own coordinates too.
    cairo_set_matrix(cr, &cm);
    rawPath(cr, it.path);
    rawSource(cr, it.fill);
    if (it.stroke) {
        // A plain cairo_fill would clear the path and leave the stroke nothing to draw.
        cairo_fill_preserve(cr);
        rawSource(cr, it.stroke->paint);
        cairo_set_line_width(cr, it.stroke->width);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
}

void BM_RenderRawCairo(benchmark::State& state) {
    const Scene& s = scene();
    BitmapData frame(W, H);
    // The surface draws straight into the pixels of `frame` without a copy, so `frame` has to
    // outlive it.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(frame.data()), CAIRO_FORMAT_ARGB32, W, H, frame.stride());
    for (auto _ : state) {
        cairo_t* cr = cairo_create(surface);
        // The background is opaque and covers the whole frame, so nothing of the previous pass
        // shows through and no clearing is needed.
        rawItem(cr, Matrix{}, s.background);
        for (const Group& g : s.groups) {
            // A clip can only shrink, so it is undone by the restore at the end of each group;
            // otherwise the next group would be cut to this one's bounds.
            cairo_save(cr);
            // Groups are kept to their bounds (with the glow's reach), as a careful cairo program would.
            BoundsBuilder bb;
            for (const Item& it : g.items)
                bb.add((g.m * it.m).applyRect(it.path.strokeBounds(it.stroke ? it.stroke->width : 0)));
            Rect b = bb.rect();
            const double reach = g.glow ? 16 : 1;
            // The bounds are in stage coordinates, but the context still has the matrix of the
            // last item drawn.
            cairo_identity_matrix(cr);
            // The extra 1 makes up for rounding the origin down. With x = 10.6, width 20 and a
            // reach of 1, the clip runs from 9 to 32 and covers the 31.6 that is needed.
            cairo_rectangle(cr, std::floor(b.x - reach), std::floor(b.y - reach),
                            std::ceil(b.width + 2 * reach + 1), std::ceil(b.height + 2 * reach + 1));
            cairo_clip(cr);
            // Drawing the items one by one with the group's opacity would let overlapping ones
            // show through each other, and the glow and the mask need the finished group as well.
            const bool grouped = g.alpha < 1 || g.glow || g.mask;
            if (grouped) cairo_push_group(cr);
            for (const Item& it : g.items)
                rawItem(cr, g.m, it);
            if (grouped) {
                cairo_pattern_t* p = cairo_pop_group(cr);
                if (g.glow) {
                    cairo_surface_t* gs = nullptr;
                    cairo_pattern_get_surface(p, &gs);
                    // The glow works on the pixels behind cairo's back: pending drawing has to be
                    // flushed before it, and the surface marked dirty after it. The surface still
                    // belongs to the pattern and is not destroyed here.
                    cairo_surface_flush(gs);
                    applyGlowToPixels(reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(gs)),
                                      cairo_image_surface_get_width(gs), cairo_image_surface_get_height(gs),
                                      cairo_image_surface_get_stride(gs) / 4, *g.glow, 1, 1);
                    cairo_surface_mark_dirty(gs);
                }
                cairo_identity_matrix(cr);
                cairo_set_source(cr, p);
                // With a mask, the group's picture is the source that fills the mask's path. This
                // branch applies no opacity, which suits the scene because its masked groups keep
                // an alpha of 1.
                if (g.mask) {
                    rawPath(cr, *g.mask);
                    cairo_fill(cr);
                } else {
                    cairo_paint_with_alpha(cr, g.alpha);
                }
                cairo_pattern_destroy(p);
            }
            cairo_restore(cr);
        }
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        benchmark::DoNotOptimize(frame.data());
    }
    cairo_surface_destroy(surface);
}
BENCHMARK(BM_RenderRawCairo)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tav
