// What the tree renderer draws: transforms, paints, strokes, opacity groups, masks, glows, text, bitmaps.
#include "Scenes.h"
#include "platform/display/Text.h"
#include "platform/render/Glow.h"

#include <gtest/gtest.h>

namespace tav {
namespace {

using namespace test;

TEST(TreeRendererTest, NestedTransformsPlaceShapesAndTheRootsOwnTransformIsIgnored) {
    auto inner = rectShape(10, 10, 20, 20, Color{0xFF0000, 1});
    auto mid = group({inner});
    mid->setPosition(20, 5);
    mid->setScaleX(2);
    auto root = group({mid});
    root->setPosition(500, 500); // not applied: the root is drawn in its own coordinates
    root->setAlpha(0.1);
    BitmapData p = picture(*root);
    EXPECT_EQ(p.pixel(41, 16), RED); // x: 20 + 2 * 10.5
    EXPECT_EQ(p.pixel(78, 34), RED); // x: 20 + 2 * 29
    EXPECT_EQ(p.pixel(38, 16), WHITE);
    EXPECT_EQ(p.pixel(82, 16), WHITE);
    EXPECT_EQ(p.pixel(50, 36), WHITE);

    mid->setRotation(90); // (x, y) -> (-y, x), then moved by (20, 5)
    p = picture(*root);
    EXPECT_EQ(p.pixel(20 - 20, 5 + 40), RED);
    EXPECT_EQ(p.pixel(20 - 15, 5 + 25), RED);
    EXPECT_EQ(p.pixel(41, 16), WHITE);
}

TEST(TreeRendererTest, HiddenAndTransparentObjectsAndMasksAreNotDrawn) {
    auto hidden = rectShape(0, 0, 30, 30, Color{0xFF0000, 1});
    hidden->setVisible(false);
    auto clear = rectShape(30, 0, 30, 30, Color{0xFF0000, 1});
    clear->setAlpha(0);
    auto masked = rectShape(60, 0, 30, 30, Color{0x00FF00, 1});
    auto mask = rectShape(0, 50, 100, 50, Color{0x0000FF, 1});
    masked->setMask(mask);
    BitmapData p = picture(*group({hidden, clear, masked, mask}));
    for (auto [x, y] : {std::pair{10, 10}, {40, 10}, {70, 10}, {50, 75}})
        EXPECT_EQ(p.pixel(x, y), WHITE) << x << "," << y;
}

TEST(TreeRendererTest, SolidLinearAndRadialPaints) {
    LinearGradient lin{{0, 0}, {100, 0}, {{0, {0xFF0000, 1}}, {1, {0x0000FF, 1}}}};
    RadialGradient rad{{50, 150}, 40, {50, 150}, {{0, {0xFFFFFF, 1}}, {1, {0x000000, 1}}}};
    auto root = group({rectShape(0, 0, 100, 100, lin), rectShape(0, 100, 100, 100, rad),
                       rectShape(0, 200, 100, 20, Color{0x336699, 0.5})});
    BitmapData p = picture(*root, 100, 220);
    EXPECT_TRUE(near(p.pixel(0, 50), 0xFFFC0003, 4));
    EXPECT_TRUE(near(p.pixel(99, 50), 0xFF0300FC, 4));
    Rgba mid = channels(p.pixel(50, 50));
    EXPECT_NEAR(mid.r, 127, 4);
    EXPECT_NEAR(mid.b, 127, 4);
    EXPECT_TRUE(near(p.pixel(50, 150), WHITE, 6));      // the centre
    EXPECT_TRUE(near(p.pixel(95, 150), 0xFF000000, 2)); // past the radius: padded with the last stop
    Rgba half = channels(p.pixel(70, 150));
    EXPECT_NEAR(half.r, 127, 8);
    // Half-transparent blue-grey over white.
    EXPECT_TRUE(near(p.pixel(50, 210), 0xFF99B2CC, 2));
}

TEST(TreeRendererTest, StrokesFollowWidthJoinAndFillRule) {
    Stroke thick{Color{0x000000, 1}, 6, LineCap::Butt, LineJoin::Miter, 4};
    auto outlined = filledShape(VectorPath::rect(20, 20, 60, 60), NoPaint{}, thick);
    // Two nested squares: even-odd leaves the inner one empty, non-zero fills it.
    VectorPath ring = VectorPath::rect(120, 20, 60, 60);
    ring.append(VectorPath::rect(135, 35, 30, 30));
    auto evenOdd = std::make_shared<Shape>();
    evenOdd->addGraphic(ShapeGraphic{ring, Color{0xFF0000, 1}, FillRule::EvenOdd, std::nullopt});
    auto nonZero = std::make_shared<Shape>();
    nonZero->addGraphic(ShapeGraphic{ring, Color{0xFF0000, 1}, FillRule::NonZero, std::nullopt});
    nonZero->setY(100);
    BitmapData p = picture(*group({outlined, evenOdd, nonZero}), 200, 200);
    EXPECT_EQ(p.pixel(20, 50), 0xFF000000u); // on the line
    EXPECT_EQ(p.pixel(17, 17), 0xFF000000u); // the miter corner
    EXPECT_EQ(p.pixel(50, 50), WHITE);       // no fill
    EXPECT_EQ(p.pixel(15, 50), WHITE);       // past the half width
    EXPECT_EQ(p.pixel(125, 50), RED);
    EXPECT_EQ(p.pixel(150, 50), WHITE);
    EXPECT_EQ(p.pixel(150, 150), RED);
}

TEST(TreeRendererTest, OpacityAppliesToTheWholeGroupNotEachShape) {
    // Two overlapping opaque squares at half opacity as a group: the overlap is as light as the rest.
    auto g =
        group({rectShape(10, 10, 50, 50, Color{0x0000FF, 1}), rectShape(30, 30, 50, 50, Color{0x0000FF, 1})});
    g->setAlpha(0.5);
    BitmapData p = picture(*group({g}));
    EXPECT_TRUE(near(p.pixel(20, 20), 0xFF8080FF, 2));
    EXPECT_EQ(p.pixel(40, 40), p.pixel(20, 20));
    EXPECT_EQ(p.pixel(70, 70), p.pixel(20, 20));

    // One shape with a fill and a stroke counts as one picture too.
    auto s =
        filledShape(VectorPath::rect(20, 20, 60, 60), Color{0x0000FF, 1}, Stroke{Color{0x0000FF, 1}, 10});
    s->setAlpha(0.5);
    p = picture(*group({s}));
    EXPECT_EQ(p.pixel(20, 50), p.pixel(50, 50));
}

TEST(TreeRendererTest, AMaskClipsTheMaskedObjectToTheMasksShapes) {
    auto content = group({rectShape(0, 0, 100, 100, Color{0xFF0000, 1})});
    // The mask is a group of two shapes (their union counts), in a container of its own with a transform.
    auto maskArt =
        group({rectShape(0, 0, 20, 20, Color{0x00FF00, 0.2}), rectShape(40, 0, 20, 20, Color{0x00FF00, 1})});
    maskArt->setPosition(10, 30);
    auto holder = group({maskArt});
    content->setMask(maskArt);
    BitmapData p = picture(*group({content, holder}));
    EXPECT_EQ(p.pixel(15, 35), RED); // mask alpha does not matter
    EXPECT_EQ(p.pixel(55, 45), RED);
    EXPECT_EQ(p.pixel(40, 40), WHITE); // between the mask's shapes
    EXPECT_EQ(p.pixel(15, 10), WHITE);
    EXPECT_EQ(p.pixel(90, 90), WHITE);

    // Opacity and a mask together.
    content->setAlpha(0.5);
    p = picture(*group({content, holder}));
    EXPECT_TRUE(near(p.pixel(15, 35), 0xFFFF8080, 2));
    EXPECT_EQ(p.pixel(40, 40), WHITE);
}

TEST(TreeRendererTest, GlowOuterInnerAndKnockout) {
    auto make = [](GlowFilter glow) {
        auto square = rectShape(30, 30, 40, 40, Color{0x0000FF, 1});
        square->setFilters({glow});
        return picture(*group({square}));
    };
    GlowFilter outer{0xFF0000, 1, 8, 8, 2, 2, false, false};
    BitmapData p = make(outer);
    EXPECT_EQ(p.pixel(50, 50), BLUE);      // the object stays on top
    Rgba edge = channels(p.pixel(27, 50)); // just outside: reddish
    EXPECT_EQ(edge.r, 255);
    EXPECT_LT(edge.g, 160);
    EXPECT_EQ(p.pixel(10, 50), WHITE);           // past the reach
    EXPECT_EQ(p.pixel(50, 20), p.pixel(20, 50)); // same in both axes

    GlowFilter inner = outer;
    inner.inner = true;
    p = make(inner);
    Rgba inEdge = channels(p.pixel(31, 50));
    EXPECT_GT(inEdge.r, 100); // red inside the edge
    EXPECT_EQ(p.pixel(50, 50), BLUE);
    EXPECT_EQ(p.pixel(27, 50), WHITE); // nothing outside

    GlowFilter knockOut = outer;
    knockOut.knockout = true;
    p = make(knockOut);
    EXPECT_EQ(p.pixel(50, 50), WHITE); // the object is gone
    EXPECT_EQ(channels(p.pixel(27, 50)).r, 255);
    EXPECT_LT(channels(p.pixel(27, 50)).g, 160);

    GlowFilter knockIn = inner;
    knockIn.knockout = true;
    p = make(knockIn);
    EXPECT_EQ(p.pixel(50, 50), WHITE); // the inside far from the edge shows nothing
    EXPECT_GT(channels(p.pixel(31, 50)).r, 100);
    EXPECT_LT(channels(p.pixel(31, 50)).b, 200); // no blue: the object itself is knocked out

    // More passes spread the glow wider; alpha 0 shows none.
    GlowFilter wide = outer;
    wide.quality = 3;
    EXPECT_LT(channels(make(wide).pixel(30 - 10, 50)).g, channels(make(outer).pixel(30 - 10, 50)).g);
    GlowFilter none = outer;
    none.alpha = 0;
    EXPECT_EQ(make(none).pixel(27, 50), WHITE);
}

TEST(TreeRendererTest, GlowOnAGroupUsesTheGroupsShape) {
    auto g =
        group({rectShape(20, 20, 20, 20, Color{0x000000, 1}), rectShape(60, 20, 20, 20, Color{0x000000, 1})});
    g->setFilters({GlowFilter{0x00FF00, 1, 24, 24, 4, 1, false, false}});
    BitmapData p = picture(*group({g}));
    EXPECT_GT(channels(p.pixel(50, 30)).g, channels(p.pixel(50, 30)).r); // between the two: green
    EXPECT_EQ(p.pixel(30, 30), 0xFF000000u);
}

TEST(TreeRendererTest, TextHonoursAlignmentBoxAndStyle) {
    auto inkColumns = [](const BitmapData& p, int& first, int& last) {
        long long ink = 0;
        first = p.width();
        last = -1;
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x)
                if (channels(p.pixel(x, y)).g < 128) {
                    ++ink;
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        return ink;
    };
    auto draw = [](TextStyle style, const std::string& s) {
        auto t = std::make_shared<Text>(s, style);
        t->setPosition(10, 10);
        return picture(*group({t}), 220, 60);
    };
    TextStyle style;
    style.size = 20;
    style.width = 200;
    style.height = 40;
    int first = 0, last = 0;
    const long long regular = inkColumns(draw(style, "Wide"), first, last);
    EXPECT_GT(regular, 50);
    EXPECT_LT(first, 20);
    style.align = TextAlign::Right;
    inkColumns(draw(style, "Wide"), first, last);
    EXPECT_GT(last, 195);
    EXPECT_LE(last, 210);
    style.align = TextAlign::Center;
    inkColumns(draw(style, "Wide"), first, last);
    EXPECT_NEAR((first + last) / 2.0, 110, 4);
    style.align = TextAlign::Left;
    style.bold = true;
    EXPECT_GT(inkColumns(draw(style, "Wide"), first, last), regular * 11 / 10);
    // Colour, and the box cuts off what does not fit.
    style.bold = false;
    style.color = Color{0xFF0000, 1};
    style.width = 40;
    style.height = 12;
    BitmapData p = draw(style, "MMMMMMMMM MMMM");
    bool red = false;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            Rgba c = channels(p.pixel(x, y));
            if (c.g < 250) {
                EXPECT_TRUE(x >= 9 && x <= 51 && y >= 9 && y <= 23) << x << "," << y;
                red = red || (c.r > 200 && c.g < 100);
            }
        }
    EXPECT_TRUE(red);
}

TEST(TreeRendererTest, TextBreaksLinesAtTheBoxWidthAndSpacesThem) {
    TextStyle style;
    style.size = 10;
    style.width = 60;
    style.height = 100;
    style.lineSpacing = 2;
    auto t = std::make_shared<Text>("aaaa bbbb cccc\ndddd", style);
    BitmapData p = picture(*group({t}));
    std::vector<int> inkRows;
    for (int y = 0; y < 100; ++y) {
        bool ink = false;
        for (int x = 0; x < 100; ++x)
            ink = ink || channels(p.pixel(x, y)).g < 128;
        if (ink && (inkRows.empty() || inkRows.back() < y - 1))
            inkRows.push_back(y);
        else if (ink)
            inkRows.back() = y;
    }
    // "aaaa bbbb" does not fit next to "cccc" in 60 px at size 10? Each word is ~25 px: two per line.
    ASSERT_EQ(inkRows.size(), 3u);
}

TEST(TreeRendererTest, BitmapsAtTheirNaturalSize) {
    auto data = std::make_shared<BitmapData>(4, 4, 0xFF00FF00);
    data->setPixel(0, 0, 0x80800000); // half-transparent red, premultiplied
    auto b = std::make_shared<Bitmap>(data);
    b->setPosition(10, 10);
    b->setScaleX(2);
    b->setScaleY(2);
    BitmapData p = picture(*group({b}));
    EXPECT_EQ(p.pixel(12, 12), 0xFF00FF00u);
    EXPECT_EQ(p.pixel(17, 17), 0xFF00FF00u);
    EXPECT_EQ(p.pixel(18, 18), WHITE);
    EXPECT_TRUE(near(p.pixel(10, 10), 0xFFFF7F7F, 2));
}

TEST(TreeRendererTest, DegenerateTransformsAndEmptyArtDrawNothingAndDoNotBreakTheRest) {
    auto flat = rectShape(0, 0, 50, 50, Color{0x00FF00, 1});
    flat->setScaleX(0);
    auto empty = std::make_shared<Shape>();
    auto after = rectShape(60, 60, 20, 20, Color{0xFF0000, 1});
    BitmapData p = picture(*group({flat, empty, std::make_shared<Text>(), after}));
    EXPECT_EQ(p.pixel(0, 10), WHITE);
    EXPECT_EQ(p.pixel(70, 70), RED);
}

TEST(GlowTest, TheResultOnARegionDependsOnlyOnPixelsWithinTheReach) {
    // A buffer holding the reach around a region gives the same region as the whole picture.
    GlowFilter g{0xFF0000, 0.8, 9, 5, 3, 3, false, false};
    const int w = 60, h = 40;
    std::vector<std::uint32_t> full(w * h, 0);
    for (int y = 10; y < 30; ++y)
        for (int x = 5 + y % 7; x < 40; ++x)
            full[y * w + x] = 0xFF204060;
    GlowReach reach = glowReach(g, 1, 1);
    std::vector<std::uint32_t> whole = full;
    applyGlowToPixels(whole.data(), w, h, w, g, 1, 1);
    const int rx0 = 20, ry0 = 15, rw = 10, rh = 8;
    const int bx0 = rx0 - reach.x, by0 = ry0 - reach.y, bw = rw + 2 * reach.x, bh = rh + 2 * reach.y;
    std::vector<std::uint32_t> part(bw * bh, 0);
    for (int y = 0; y < bh; ++y)
        for (int x = 0; x < bw; ++x) {
            int sx = bx0 + x, sy = by0 + y;
            if (sx >= 0 && sy >= 0 && sx < w && sy < h) part[y * bw + x] = full[sy * w + sx];
        }
    applyGlowToPixels(part.data(), bw, bh, bw, g, 1, 1);
    for (int y = 0; y < rh; ++y)
        for (int x = 0; x < rw; ++x)
            ASSERT_EQ(part[(y + reach.y) * bw + x + reach.x], whole[(ry0 + y) * w + rx0 + x])
                << x << "," << y;
}

} // namespace
} // namespace tav
