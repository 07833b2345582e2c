// Gradients computed pixel by pixel: the same colour for a pixel whatever box it is computed in, and the
// colours cairo gives the same gradient.
#include "platform/render/GradientFill.h"

#include "Scenes.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <vector>

namespace tav {
namespace {

using namespace test;

// Fills pixel boxes with fillGradientPixels and checks the result against a second computation:
// the same gradient in another box, or cairo's own drawing of it. The buffer starts with a nonzero
// pattern, so a pixel left unwritten cannot pass for a transparent one. Both fill helpers return
// rows packed without padding, which is what lets pixels be looked up by box coordinates and
// compared index by index.
std::vector<std::uint32_t> fill(const PixelBox& box, const Paint& paint, const Matrix& m) {
    std::vector<std::uint32_t> px(static_cast<std::size_t>(box.area()), 0xDEADBEEF);
    EXPECT_TRUE(fillGradientPixels(px.data(), box.width(), box, paint, m, 1.0));
    return px;
}

// Takes coordinates in the shared pixel grid, not relative to the box: in the box {11, 37, 63,
// 41}, 52 wide, pixel (12, 38) is entry 53. The pixel must lie inside the box, as nothing checks
// it.
std::uint32_t at(const std::vector<std::uint32_t>& px, const PixelBox& box, int x, int y) {
    return px[static_cast<std::size_t>((y - box.y0) * box.width() + (x - box.x0))];
}

// The same gradient drawn by cairo over the whole box.
std::vector<std::uint32_t> cairoFill(const PixelBox& box, const Paint& paint, const Matrix& m) {
    // Starts transparent because cairo paints over what is already there, and translucent stops
    // would mix with it.
    std::vector<std::uint32_t> px(static_cast<std::size_t>(box.area()), 0);
    // The surface draws straight into px without owning it, so px has to stay in place until the
    // surface is destroyed below.
    cairo_surface_t* s =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(px.data()), CAIRO_FORMAT_ARGB32,
                                            box.width(), box.height(), box.width() * 4);
    // Moves the box's top left pixel to the start of the buffer, so that both fills use the same
    // coordinates.
    cairo_surface_set_device_offset(s, -box.x0, -box.y0);
    cairo_t* cr = cairo_create(s);
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    // Must come before cairo_set_source, which ties the pattern to the matrix in force at that
    // moment.
    cairo_set_matrix(cr, &cm);
    cairo_pattern_t* p = nullptr;
    // The paint has to be a gradient: for a plain colour neither branch sets the stops or the
    // pattern used below.
    const std::vector<GradientStop>* stops = nullptr;
    GradientSpread spread = GradientSpread::Pad;
    if (const auto* l = std::get_if<LinearGradient>(&paint)) {
        p = cairo_pattern_create_linear(l->from.x, l->from.y, l->to.x, l->to.y);
        stops = &l->stops;
        spread = l->spread;
    } else if (const auto* r = std::get_if<RadialGradient>(&paint)) {
        // The start circle has radius 0 at the focus, so offset 0 lies on the focus and offset 1
        // on the outer circle.
        p = cairo_pattern_create_radial(r->focus.x, r->focus.y, 0, r->center.x, r->center.y, r->radius);
        stops = &r->stops;
        spread = r->spread;
    }
    for (const GradientStop& st : *stops)
        cairo_pattern_add_color_stop_rgba(p, st.offset, ((st.color.rgb >> 16) & 0xFF) / 255.0,
                                          ((st.color.rgb >> 8) & 0xFF) / 255.0, (st.color.rgb & 0xFF) / 255.0,
                                          st.color.alpha);
    cairo_pattern_set_extend(p, spread == GradientSpread::Repeat    ? CAIRO_EXTEND_REPEAT
                                : spread == GradientSpread::Reflect ? CAIRO_EXTEND_REFLECT
                                                                    : CAIRO_EXTEND_PAD);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return px;
}

struct Case {
    const char* what;
    Paint paint;
};

std::vector<Case> cases() {
    // An off-centre middle stop and differing alphas bring out errors in placing stops and in
    // premultiplying.
    const std::vector<GradientStop> stops{{0, {0xFF2040, 1}}, {0.4, {0x20C060, 0.5}}, {1, {0x3040FF, 0.9}}};
    return {
        {"linear pad", LinearGradient{{-10, 5}, {50, 30}, stops}},
        {"linear repeat", LinearGradient{{0, 0}, {13, 4}, stops, GradientSpread::Repeat}},
        {"linear reflect", LinearGradient{{0, 0}, {9, -7}, stops, GradientSpread::Reflect}},
        {"radial with focus", RadialGradient{{30, 25}, 35, {20, 20}, stops}},
        {"radial reflect", RadialGradient{{30, 25}, 12, {30, 25}, stops, GradientSpread::Reflect}},
    };
}

TEST(GradientFillTest, APixelHasOneColourWhateverBoxHoldsIt) {
    // Rotated and stretched unevenly, as in a stage scaled to a window of another shape.
    const Matrix m = Matrix::translation(7.3, 4.1) * Matrix::scaling(1.5, 1.3333) *
                     Matrix{std::cos(0.4), std::sin(0.4), -std::sin(0.4), std::cos(0.4), 0, 0};
    // The band lies wholly inside the big box but starts 16 columns and 40 rows into it, so a
    // colour built up from the box's edge would come out differently.
    const PixelBox big{-5, -3, 90, 70}, band{11, 37, 63, 41};
    for (const Case& c : cases()) {
        // Compared without tolerance, because a partly redrawn frame puts new pixels beside kept
        // ones and a small difference could show as a seam.
        const auto whole = fill(big, c.paint, m), part = fill(band, c.paint, m);
        long long differing = 0;
        for (int y = band.y0; y < band.y1; ++y)
            for (int x = band.x0; x < band.x1; ++x)
                differing += at(whole, big, x, y) != at(part, band, x, y);
        EXPECT_EQ(differing, 0) << c.what;
    }
}

TEST(GradientFillTest, ColoursMatchCairosGradients) {
    const Matrix m = Matrix::translation(3, 2) * Matrix::scaling(1.5, 1.25);
    const PixelBox box{0, 0, 100, 80};
    for (const Case& c : cases()) {
        // The box holds 8000 pixels, so at most 8 may be more than 2 off on some channel.
        const auto ours = fill(box, c.paint, m), theirs = cairoFill(box, c.paint, m);
        long long far = 0;
        for (std::size_t i = 0; i < ours.size(); ++i)
            far += !near(ours[i], theirs[i], 2);
        // Only where a repeating gradient jumps from its last colour back to its first can a pixel fall on
        // the other side of the seam.
        EXPECT_LE(far, static_cast<long long>(ours.size() / 1000)) << c.what;
    }
}

TEST(GradientFillTest, AFocusOutsideItsCircleLeavesTheRestTransparentAndBadPaintsDrawNothing) {
    // The focus is 20 from the centre of a circle of radius 5, so the gradient fills only a cone
    // opening about 14.5 degrees to either side of its axis. Pixel (2, 35) lies about 22 degrees
    // off the axis, pixel (25, 20) about 2.
    const RadialGradient cone{{20, 20}, 5, {40, 20}, {{0, {0xFF0000, 1}}, {1, {0x0000FF, 1}}}};
    const PixelBox box{0, 0, 60, 40};
    const auto px = fill(box, cone, Matrix{});
    EXPECT_EQ(at(px, box, 2, 35), 0u);  // behind the focus, away from the cone
    EXPECT_NE(at(px, box, 25, 20), 0u); // between the circle and the focus
    std::uint32_t one = 0;
    // A plain colour is not a gradient, so it is refused too, and the caller has to fill it
    // another way.
    EXPECT_FALSE(fillGradientPixels(&one, 1, {0, 0, 1, 1}, Color{0xFF0000, 1}, Matrix{}, 1));
    EXPECT_FALSE(fillGradientPixels(&one, 1, {0, 0, 1, 1}, LinearGradient{}, Matrix{}, 1));
    EXPECT_FALSE(fillGradientPixels(&one, 1, {0, 0, 1, 1}, RadialGradient{{0, 0}, 0, {0, 0}, {{0, {0, 1}}}},
                                    Matrix{}, 1));
    // The cone drew well above, so the matrix alone is the reason here: with x scaled to 0 it has
    // no inverse, and a pixel cannot be traced back to a place in the gradient.
    EXPECT_FALSE(fillGradientPixels(&one, 1, {0, 0, 1, 1}, cone, Matrix::scaling(0, 1), 1));
}

} // namespace
} // namespace tav
