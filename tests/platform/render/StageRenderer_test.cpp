// Frames of the stage renderer: scaling, the regions a change redraws, and that redrawing only those
// gives exactly the picture a full redraw gives.
#include "platform/render/StageRenderer.h"

#include "Scenes.h"
#include "platform/display/Text.h"
#include "platform/render/Painter.h"
#include "platform/render/SurfaceCache.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <sstream>

namespace tav {
namespace {

using namespace test;

long long area(const std::vector<PixelRect>& rects) {
    long long a = 0;
    for (const PixelRect& r : rects)
        a += static_cast<long long>(r.width) * r.height;
    return a;
}

bool covers(const std::vector<PixelRect>& rects, int x, int y) {
    for (const PixelRect& r : rects)
        if (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height) return true;
    return false;
}

class StageRendererTest : public ::testing::Test {
  protected:
    Stage stage{200, 150, 30};
    StageRenderer renderer{200, 150, 300, 200};

    BitmapData fullPicture() { return drawStage(stage, 200, 150, 300, 200); }
};

TEST_F(StageRendererTest, StretchesTheStageOnEachAxisOverAWhiteBackground) {
    stage.addChild(rectShape(20, 30, 40, 30, Color{0xFF0000, 1}));
    renderer.render(stage);
    const BitmapData& f = renderer.frame();
    ASSERT_EQ(f.width(), 300);
    ASSERT_EQ(f.height(), 200);
    EXPECT_EQ(f.pixel(31, 41), RED); // (20, 30) * (1.5, 4/3)
    EXPECT_EQ(f.pixel(89, 79), RED); // (60, 60) * (1.5, 4/3), just inside
    EXPECT_EQ(f.pixel(28, 50), WHITE);
    EXPECT_EQ(f.pixel(92, 50), WHITE);
    EXPECT_EQ(f.pixel(299, 199), WHITE);
}

TEST_F(StageRendererTest, AnIdleFrameRedrawsNothingAndVisitsNothing) {
    auto box = rectShape(10, 10, 20, 20, Color{0xFF0000, 1});
    stage.addChild(group({box}));
    EXPECT_EQ(renderer.render(stage), (std::vector<PixelRect>{{0, 0, 300, 200}}));
    EXPECT_TRUE(renderer.lastFrame().fullRedraw);
    EXPECT_TRUE(renderer.render(stage).empty());
    EXPECT_EQ(renderer.lastFrame().objectsVisited, 0u);
    EXPECT_EQ(renderer.lastFrame().pixelsRedrawn, 0);

    // Setting a value to what it already is changes nothing either; a hidden object's changes neither.
    box->setPosition(10 - 10 + 0.0, 0);
    box->setPosition(0, 0);
    renderer.render(stage);
    auto hidden = rectShape(50, 50, 20, 20, Color{0x00FF00, 1});
    hidden->setVisible(false);
    stage.addChild(hidden);
    renderer.render(stage);
    hidden->setX(30);
    hidden->setAlpha(0.5);
    EXPECT_TRUE(renderer.render(stage).empty());
}

TEST_F(StageRendererTest, MovingASmallObjectRedrawsItsOldAndNewPlaceOnly) {
    for (int i = 0; i < 20; ++i)
        stage.addChild(
            rectShape(i * 10, i * 5, 30, 30, Color{0x102030u * static_cast<std::uint32_t>(i % 8), 1}));
    auto small = rectShape(0, 0, 10, 10, Color{0xFF0000, 1});
    small->setPosition(20, 20);
    stage.addChild(small);
    renderer.render(stage);
    small->setPosition(150, 100);
    const auto& regions = renderer.render(stage);
    ASSERT_FALSE(regions.empty());
    EXPECT_FALSE(renderer.lastFrame().fullRedraw);
    EXPECT_LT(area(regions), 300 * 200 / 20); // two small rectangles
    EXPECT_TRUE(covers(regions, 35, 32));     // old place, in output pixels
    EXPECT_TRUE(covers(regions, 232, 140));   // new place
    EXPECT_FALSE(covers(regions, 150, 180));
    EXPECT_FALSE(covers(regions, 150, 90)); // the rows between the two places
    EXPECT_FALSE(covers(regions, 232, 32)); // the old place's rows, far from it
    EXPECT_FALSE(covers(regions, 35, 140)); // the new place's rows, far from it
    EXPECT_EQ(differingPixels(renderer.frame(), fullPicture()), 0);
    EXPECT_EQ(renderer.frame().pixel(232, 140), RED);
}

TEST_F(StageRendererTest, RemovingHidingAndUnmaskingClearTheOldArea) {
    auto a = rectShape(10, 10, 30, 30, Color{0xFF0000, 1});
    auto b = rectShape(60, 10, 30, 30, Color{0x00FF00, 1});
    auto c = rectShape(110, 10, 30, 30, Color{0x0000FF, 1});
    auto mask = rectShape(0, 0, 5, 5, Color{0, 1});
    stage.addChild(group({a, b, c}));
    stage.addChild(mask);
    renderer.render(stage);
    a->parent()->removeChild(a.get());
    b->setVisible(false);
    c->setMask(mask); // the mask lies elsewhere: c vanishes
    renderer.render(stage);
    EXPECT_EQ(renderer.frame().pixel(37, 33), WHITE);
    EXPECT_EQ(renderer.frame().pixel(112, 33), WHITE);
    EXPECT_EQ(renderer.frame().pixel(187, 33), WHITE);
    // Moving the mask over c shows that part of it.
    mask->setPosition(115, 15);
    renderer.render(stage);
    EXPECT_EQ(renderer.frame().pixel(176, 23), BLUE);
    EXPECT_EQ(differingPixels(renderer.frame(), fullPicture()), 0);
}

// Each change on its own, to a child whose rows no other child shares: the frame must redraw those rows
// (and only rows near them) and match a full redraw.
TEST_F(StageRendererTest, EachKindOfChangeRedrawsTheRowsOfItsChildAlone) {
    struct Case {
        const char* name;
        std::function<void(Container& parent, Shape& target, Shape& partner, Shape& mask)> change;
        std::uint32_t expected; ///< at the target's middle afterwards
    };
    const std::vector<Case> cases = {
        {"removed", [](Container& p, Shape& t, Shape&, Shape&) { p.removeChild(&t); }, WHITE},
        {"hidden", [](Container&, Shape& t, Shape&, Shape&) { t.setVisible(false); }, WHITE},
        {"unmasked", [](Container&, Shape& t, Shape&, Shape&) { t.setMask(nullptr); }, RED},
        {"faded", [](Container&, Shape& t, Shape&, Shape&) { t.setAlpha(0.5); }, 0xFFFF8080},
        {"raised above its partner",
         [](Container& p, Shape& t, Shape&, Shape&) { p.setChildIndex(&t, p.numChildren() - 1); }, RED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage local{200, 150, 30};
        StageRenderer r{200, 150, 300, 200};
        auto top = rectShape(10, 5, 180, 20, Color{0x00FF00, 1});
        auto target = rectShape(60, 60, 40, 20, Color{0xFF0000, 1});
        auto partner = rectShape(90, 60, 40, 20, Color{0x0000FF, 1}); // overlaps the target's right end
        auto bottom = rectShape(10, 125, 180, 20, Color{0x00FF00, 1});
        auto mask = rectShape(60, 60, 80, 20, Color{0, 1});
        auto parent = group({top, target, partner, bottom});
        local.addChild(parent);
        if (std::string(c.name) == "unmasked") {
            local.addChild(mask);
            mask->setPosition(0, -10); // the target shows only its top half
            target->setMask(mask);
        }
        r.render(local);
        c.change(*parent, *target, *partner, *mask);
        const std::vector<PixelRect> regions = r.render(local);
        EXPECT_FALSE(r.lastFrame().fullRedraw);
        EXPECT_TRUE(covers(regions, 120, 93));   // the target's middle row, in output pixels
        EXPECT_FALSE(covers(regions, 120, 10));  // the top child's rows
        EXPECT_FALSE(covers(regions, 120, 190)); // the bottom child's rows
        EXPECT_TRUE(near(r.frame().pixel(120, 100), c.expected)) << std::hex << r.frame().pixel(120, 100);
        EXPECT_EQ(differingPixels(r.frame(), drawStage(local, 200, 150, 300, 200)), 0);
        EXPECT_EQ(r.validateRecords(), "");
    }
}

TEST_F(StageRendererTest, AMaskFollowsWhatMovesItsParentsAndItsInside) {
    auto content = rectShape(0, 0, 200, 150, Color{0x0000FF, 1});
    auto piece = rectShape(0, 0, 10, 10, Color{0, 1});
    auto mask = group({piece});
    auto holder = group({mask});
    content->setMask(mask);
    stage.addChild(content);
    stage.addChild(holder); // a mask in the tree, moved by its parent
    renderer.render(stage);
    const BitmapData& f = renderer.frame();
    EXPECT_EQ(f.pixel(7, 7), BLUE);
    holder->setPosition(100, 50);
    renderer.render(stage);
    EXPECT_EQ(f.pixel(7, 7), WHITE);
    EXPECT_EQ(f.pixel(157, 74), BLUE);
    EXPECT_EQ(differingPixels(f, fullPicture()), 0);
    piece->setPosition(20, 20); // inside the mask
    renderer.render(stage);
    EXPECT_EQ(f.pixel(157, 74), WHITE);
    EXPECT_EQ(f.pixel(187, 100), BLUE);
    mask->addChild(rectShape(0, 0, 5, 5, Color{0, 1}));
    renderer.render(stage);
    EXPECT_EQ(f.pixel(152, 70), BLUE);
    EXPECT_EQ(differingPixels(f, fullPicture()), 0);
    // A mask off the stage works as if its top were the stage.
    auto loose = rectShape(0, 0, 20, 20, Color{0, 1});
    content->setMask(loose);
    renderer.render(stage);
    loose->setPosition(180, 130);
    renderer.render(stage);
    EXPECT_EQ(f.pixel(3, 3), WHITE);
    EXPECT_EQ(f.pixel(290, 190), BLUE);
    EXPECT_EQ(differingPixels(f, fullPicture()), 0);
}

TEST_F(StageRendererTest, ResizeAndInvalidateAllRedrawEverything) {
    stage.addChild(rectShape(0, 0, 100, 75, Color{0xFF0000, 1}));
    renderer.render(stage);
    renderer.invalidateAll();
    EXPECT_EQ(renderer.render(stage), (std::vector<PixelRect>{{0, 0, 300, 200}}));
    renderer.resize(400, 300);
    EXPECT_EQ(renderer.render(stage), (std::vector<PixelRect>{{0, 0, 400, 300}}));
    EXPECT_EQ(renderer.frame().pixel(199, 149), RED);
    EXPECT_EQ(renderer.frame().pixel(201, 151), WHITE);
    renderer.setDirtyRegionsEnabled(false);
    EXPECT_EQ(renderer.render(stage).size(), 1u); // every frame in full
}

// A band's edge cutting through gradients and round-joined strokes, row after row: both must come out as
// in the full picture (cairo would shade them by where the clip cuts them).
// A small mover swept over the picture cuts every other object at its rectangle's four edges, at every
// offset; none of those cuts may change a pixel.
TEST_F(StageRendererTest, ClipEdgesAcrossGradientsStrokesTextGlowAndPicturesChangeNoPixel) {
    VectorPath blob;
    blob.moveTo(0, -40);
    blob.cubicTo(55, -40, 40, 35, 0, 40);
    blob.cubicTo(-50, 45, -40, -30, 0, -40);
    blob.close();
    const std::vector<GradientStop> stops{{0, {0xFFFFFF, 1}}, {0.5, {0xC03070, 1}}, {1, {0x302080, 0.8}}};
    auto fancy = filledShape(
        blob, RadialGradient{{0, 0}, 45, {-12, -15}, stops},
        Stroke{LinearGradient{{-40, 0}, {40, 10}, stops}, 3.5, LineCap::Round, LineJoin::Round, 4});
    fancy->setPosition(60, 70);
    fancy->setRotation(23);
    auto plain = filledShape(VectorPath::ellipse(0, 0, 30, 20), Color{0x40A040, 1},
                             Stroke{Color{0x202020, 1}, 2.5, LineCap::Round, LineJoin::Round, 4});
    plain->setPosition(140, 60);
    plain->setScaleX(1.7);
    TextStyle style;
    style.size = 15;
    style.width = 90;
    style.height = 40;
    style.bold = true;
    style.color = Color{0x8020A0, 1};
    auto words = std::make_shared<Text>("Glowing words", style);
    words->setPosition(20, 110);
    words->setRotation(-8);
    words->setFilters({GlowFilter{0x3060FF, 0.9, 6, 6, 2, 2, false, false}});
    auto faded = group({filledShape(VectorPath::ellipse(0, 0, 18, 12), Color{0xE0A000, 1},
                                    Stroke{Color{0x600000, 1}, 3, LineCap::Round, LineJoin::Round, 4})});
    faded->setPosition(150, 120);
    faded->setAlpha(0.6);
    auto pictured = group({filledShape(blob, RadialGradient{{0, 0}, 45, {-12, -15}, stops})});
    pictured->setCacheAsBitmap(true);
    pictured->setPosition(110.3, 30.6);
    pictured->setScaleX(0.45);
    pictured->setScaleY(0.35);
    pictured->setRotation(31);
    for (const auto& o :
         std::initializer_list<std::shared_ptr<DisplayObject>>{fancy, plain, words, faded, pictured})
        stage.addChild(o);
    auto mover = rectShape(0, 0, 4, 1, Color{0x0000FF, 1});
    stage.addChild(mover);
    renderer.render(stage);
    for (double y = 10; y < 145; y += 6.25)
        for (double x = 5; x < 195; x += 7.1) {
            mover->setPosition(x, y);
            renderer.render(stage);
            ASSERT_FALSE(renderer.lastFrame().fullRedraw);
            ASSERT_LT(renderer.lastFrame().pixelsRedrawn, 300 * 200 / 4);
            // Against a full picture from the renderer's pieces: quick, and it still cuts nothing.
            BitmapData full(300, 200);
            drawTreeInto(stage, full, Matrix::scaling(1.5, 200.0 / 150), 1.5, 200.0 / 150, 0xFFFFFFFF,
                         renderer.cache());
            ASSERT_EQ(differingPixels(renderer.frame(), full), 0) << "mover at " << x << "," << y;
        }
    EXPECT_EQ(differingPixels(renderer.frame(), fullPicture()), 0);
}

// A wide opaque panel hides what lies below it: a change there redraws nothing, unless the panel itself
// changes too, or the change comes above it.
TEST_F(StageRendererTest, AChangeHiddenUnderAnOpaquePanelRedrawsOnlyWhatShows) {
    struct Case {
        const char* name;
        std::function<void(Container& scene, Shape& under, Shape& panel, Shape& over)> change;
        long long redrawnRows; ///< output rows redrawn
    };
    const std::vector<Case> cases = {
        {"under it", [](Container&, Shape& u, Shape&, Shape&) { u.setX(u.x() + 7); }, 0},
        {"under it and partly out", [](Container&, Shape& u, Shape&, Shape&) { u.setY(u.y() - 40); }, -1},
        {"under it while it moves away",
         [](Container&, Shape& u, Shape& p, Shape&) {
             u.setX(u.x() + 7);
             p.setX(p.x() + 3);
         },
         -1},
        {"under it while it fades",
         [](Container&, Shape& u, Shape& p, Shape&) {
             u.setX(u.x() + 7);
             p.setAlpha(0.5);
         },
         -1},
        {"raised above it",
         [](Container& c, Shape& u, Shape&, Shape&) { c.setChildIndex(&u, c.numChildren() - 1); }, -1},
        {"over it", [](Container&, Shape&, Shape&, Shape& o) { o.setX(o.x() + 5); }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage local{200, 150, 30};
        StageRenderer r{200, 150, 300, 200};
        auto under = rectShape(60, 70, 40, 20, Color{0xFF0000, 1});
        auto panel = rectShape(0, 50, 200, 60,
                               LinearGradient{{0, 50}, {0, 110}, {{0, {0x2040A0, 1}}, {1, {0x80C0FF, 1}}}});
        auto over = rectShape(120, 75, 30, 20, Color{0x00FF00, 0.6});
        auto scene = group({under, panel, over});
        local.addChild(scene);
        r.render(local);
        // The renderer keeps a piece of drawing from its second use, and looks for covers among those kept.
        r.invalidateAll();
        r.render(local);
        c.change(*scene, *under, *panel, *over);
        r.render(local);
        const long long rows = r.lastFrame().pixelsRedrawn / 300;
        if (c.redrawnRows >= 0)
            EXPECT_EQ(rows, c.redrawnRows);
        else
            EXPECT_GT(rows, 0);
        EXPECT_EQ(differingPixels(r.frame(), drawStage(local, 200, 150, 300, 200)), 0);
        EXPECT_EQ(r.validateRecords(), "");
    }
}

// A container cached as a bitmap is drawn from a picture of its content: placing it anew draws no
// vector, and every frame still equals a full picture, which draws from a picture too.
TEST_F(StageRendererTest, AContainerCachedAsABitmapIsPlacedFromItsPicture) {
    struct Case {
        const char* name;
        std::function<void(Container& doll, Shape& part)> change;
    };
    const std::vector<Case> cases = {
        {"squashed", [](Container& d, Shape&) { d.setScaleY(0.93); }},
        {"turned and moved by a fraction",
         [](Container& d, Shape&) {
             d.setRotation(3);
             d.setPosition(d.x() + 0.4, d.y() - 1.7);
         }},
        {"faded", [](Container& d, Shape&) { d.setAlpha(0.6); }},
        {"a part inside moved", [](Container&, Shape& p) { p.setX(p.x() + 6); }},
        {"a part inside recoloured",
         [](Container&, Shape& p) {
             p.clear();
             p.addGraphic(
                 ShapeGraphic{VectorPath::rect(0, 0, 20, 12), Color{0x00FF00, 1}, FillRule::NonZero, {}});
         }},
        {"a part inside lowered below the rest",
         [](Container& d, Shape& p) { d.setChildIndex(p.parent(), 0); }},
        {"a part inside removed", [](Container& d, Shape& p) { d.removeChild(p.parent()); }},
        {"no longer cached", [](Container& d, Shape&) { d.setCacheAsBitmap(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage local{200, 150, 30};
        StageRenderer r{200, 150, 300, 200};
        auto part = rectShape(0, 0, 20, 12, Color{0xFF0000, 1});
        part->setPosition(10, 30); // over the body's lower edge
        auto doll =
            group({filledShape(VectorPath::ellipse(25, 25, 22, 18), Color{0x3366CC, 1}), group({part})});
        doll->setPosition(60, 40);
        doll->setCacheAsBitmap(true);
        local.addChild(rectShape(0, 0, 200, 150, Color{0xF0E0D0, 1}));
        local.addChild(doll);
        r.render(local);
        c.change(*doll, *part);
        r.render(local);
        EXPECT_FALSE(r.lastFrame().fullRedraw);
        EXPECT_EQ(differingPixels(r.frame(), drawStage(local, 200, 150, 300, 200)), 0);
        EXPECT_EQ(r.validateRecords(), "");
        // Later changes deep inside still reach the picture.
        for (int i = 0; i < 2; ++i) {
            part->setY(part->y() + 4);
            r.render(local);
            EXPECT_EQ(differingPixels(r.frame(), drawStage(local, 200, 150, 300, 200)), 0);
        }
        // A full redraw places the picture the frames kept, if it still shows the content.
        r.invalidateAll();
        r.render(local);
        EXPECT_EQ(differingPixels(r.frame(), drawStage(local, 200, 150, 300, 200)), 0);
    }
}

// A glowing object is blurred once: its layer, glow applied, is kept and composited under every later
// clip, in partial and full redraws, until its content, device transform or glow changes.
TEST_F(StageRendererTest, AGlowIsBlurredOnceAndKeptUntilWhatItShowsChanges) {
    struct Case {
        const char* name;
        std::function<void(Container& card, Shape& part, Shape& mover, const std::function<void()>& frame)>
            change;
        bool kept;
    };
    const GlowFilter glow{0xFFFFFF, 1, 8, 8, 4, 3, false, false};
    const std::vector<Case> cases = {
        {"something crossing its glow", [](Container&, Shape&, Shape& m, const auto&) { m.setX(m.x() + 9); },
         true},
        {"faded", [](Container& c, Shape&, Shape&, const auto&) { c.setAlpha(0.5); }, true},
        {"glow off and on again",
         [](Container& c, Shape&, Shape&, const auto& frame) {
             const std::vector<Filter> glows = c.filters();
             c.setFilters({});
             frame();
             c.setFilters(glows);
         },
         true},
        {"moved by a fraction", [](Container& c, Shape&, Shape&, const auto&) { c.setX(c.x() + 0.5); },
         false},
        {"a stronger glow",
         [](Container& c, Shape&, Shape&, const auto&) {
             c.setFilters({GlowFilter{0xFFFFFF, 1, 8, 8, 6, 3, false, false}});
         },
         false},
        {"a part inside moved", [](Container&, Shape& p, Shape&, const auto&) { p.setX(p.x() + 3); }, false},
        {"a part inside recoloured",
         [](Container&, Shape& p, Shape&, const auto&) {
             p.clear();
             p.addGraphic(
                 ShapeGraphic{VectorPath::rect(0, 0, 20, 12), Color{0x00FF00, 1}, FillRule::NonZero, {}});
         },
         false},
        {"a part inside raised", [](Container& c, Shape& p, Shape&, const auto&) { c.setChildIndex(&p, 1); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage local{200, 150, 30};
        StageRenderer r{200, 150, 300, 200};
        auto part = rectShape(0, 0, 20, 12, Color{0xFF0000, 1});
        part->setPosition(10, 30);
        auto card = group({part, filledShape(VectorPath::ellipse(25, 25, 22, 18), Color{0x3366CC, 1})});
        card->setPosition(60, 40);
        card->setFilters({glow});
        auto mover = rectShape(0, 0, 10, 10, Color{0x202020, 1});
        mover->setPosition(40, 70); // across the glow's left edge
        local.addChild(rectShape(0, 0, 200, 150, Color{0xF0E0D0, 1}));
        local.addChild(card);
        local.addChild(mover);
        r.render(local);
        // Content just built is kept from the first frame that finds it unchanged.
        r.invalidateAll();
        r.render(local);
        const SurfaceCache::GlowLayer* first = r.cache()->glowLayer(card.get());
        ASSERT_NE(first, nullptr);
        const std::shared_ptr<const KeptLayer> before = first->pixels;
        c.change(*card, *part, *mover, [&] { r.render(local); });
        r.render(local);
        EXPECT_FALSE(r.lastFrame().fullRedraw);
        EXPECT_EQ(differingPixels(r.frame(), drawStage(local, 200, 150, 300, 200)), 0);
        const SurfaceCache::GlowLayer* now = r.cache()->glowLayer(card.get());
        EXPECT_EQ(now && now->pixels == before, c.kept);
        // Later frames that cut the glow, and a full redraw, composite what is kept as it is now (a
        // content that just changed is kept from the first frame it holds still).
        mover->setY(mover->y() + 5);
        r.render(local);
        EXPECT_EQ(differingPixels(r.frame(), drawStage(local, 200, 150, 300, 200)), 0);
        EXPECT_NE(r.cache()->glowLayer(card.get()), nullptr);
        r.invalidateAll();
        r.render(local);
        EXPECT_EQ(differingPixels(r.frame(), drawStage(local, 200, 150, 300, 200)), 0);
    }
}

// A mask whose object is gone masks nothing any more, and shows as itself again.
TEST_F(StageRendererTest, AMaskWhoseObjectIsDestroyedIsDrawnAgain) {
    auto mask = rectShape(20, 20, 60, 40, Color{0x0000FF, 1});
    stage.addChild(mask);
    {
        auto masked = rectShape(0, 0, 200, 150, Color{0xFF0000, 1});
        masked->setMask(mask);
        stage.addChild(masked);
        renderer.render(stage);
        stage.removeChild(masked.get());
    }
    renderer.render(stage);
    EXPECT_EQ(renderer.frame().pixel(75, 50), BLUE);
    EXPECT_EQ(differingPixels(renderer.frame(), fullPicture()), 0);
}

// A flash fading in front of a still scene: the frames draw it over a kept picture of the scene, until
// something below it changes.
TEST_F(StageRendererTest, ATopLayerFadingOverAStillSceneIsDrawnOverAKeptPictureOfIt) {
    auto scene = group({rectShape(0, 0, 200, 150,
                                  LinearGradient{{0, 0}, {0, 150}, {{0, {0x80C0FF, 1}}, {1, {0x2040A0, 1}}}}),
                        filledShape(VectorPath::ellipse(100, 80, 40, 30), Color{0xE05080, 0.8},
                                    Stroke{Color{0x301020, 1}, 3, LineCap::Round, LineJoin::Round, 4})});
    auto below = rectShape(20, 20, 30, 30, Color{0x00A000, 1});
    scene->addChild(below);
    auto sparkle = rectShape(150, 20, 10, 10, Color{0xFFFF00, 1});
    auto flash = group({rectShape(0, 0, 200, 150, Color{0xFFFFFF, 1}), sparkle});
    stage.addChild(scene);
    stage.addChild(flash);
    flash->setAlpha(0.9);
    renderer.render(stage);
    struct Step {
        const char* name;
        std::function<void()> change;
        bool overStillPart;
    };
    const std::vector<Step> steps = {
        {"fades", [&] { flash->setAlpha(0.8); }, false}, // first seen: no picture yet
        {"fades on", [&] { flash->setAlpha(0.6); }, true},
        {"its inside moves", [&] { sparkle->setX(sparkle->x() + 7); }, true},
        {"its inside restacked", [&] { flash->setChildIndex(sparkle.get(), 0); }, true},
        {"fades while nothing else changes", [&] { flash->setAlpha(0.4); }, true},
        {"something below moves",
         [&] {
             flash->setAlpha(0.3);
             below->setX(below->x() + 5);
         },
         false},
        {"fades after that", [&] { flash->setAlpha(0.2); }, false}, // seen once more first
        {"and on", [&] { flash->setAlpha(0.25); }, true},
        {"something below is removed",
         [&] {
             flash->setAlpha(0.1);
             scene->removeChild(below.get());
         },
         false},
        {"fades once more", [&] { flash->setAlpha(0.15); }, false},
        {"and on again", [&] { flash->setAlpha(0.12); }, true},
        {"lowered below the scene", [&] { stage.setChildIndex(flash.get(), 0); }, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        renderer.render(stage);
        EXPECT_EQ(renderer.lastFrame().overStillPart, step.overStillPart);
        EXPECT_EQ(differingPixels(renderer.frame(), fullPicture()), 0);
        EXPECT_EQ(renderer.validateRecords(), "");
    }
}

// Random changes of every kind, frame after frame; each frame must equal a fresh full picture.
TEST_F(StageRendererTest, RandomChangesGiveTheSamePictureAsAFullRedraw) {
    std::mt19937 rng(20240611);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    auto chance = [&](double p) { return uniform(0, 1) < p; };
    std::vector<std::weak_ptr<DisplayObject>> pool;
    std::vector<std::shared_ptr<DisplayObject>> spareMasks; // kept alive off the stage

    auto randomPaint = [&]() -> Paint {
        const auto rgb = static_cast<std::uint32_t>(rng() & 0xFFFFFF);
        double r = uniform(0, 1);
        if (r < 0.5) return Color{rgb, chance(0.3) ? uniform(0.2, 1) : 1.0};
        if (r < 0.75)
            return LinearGradient{{uniform(-20, 20), 0},
                                  {uniform(10, 60), uniform(0, 30)},
                                  {{0, {rgb, 1}}, {1, {~rgb & 0xFFFFFF, 0.7}}}};
        Point c{uniform(0, 30), uniform(0, 30)};
        return RadialGradient{c, uniform(5, 40), Point{c.x + 3, c.y}, {{0, {rgb, 1}}, {1, {0x000000, 1}}}};
    };
    auto randomShape = [&]() {
        auto s = std::make_shared<Shape>();
        for (int i = 0, n = 1 + static_cast<int>(rng() % 2); i < n; ++i) {
            VectorPath p;
            p.moveTo(uniform(0, 40), uniform(0, 40));
            p.cubicTo(uniform(-10, 50), uniform(-10, 50), uniform(-10, 50), uniform(-10, 50), uniform(0, 40),
                      uniform(0, 40));
            p.quadTo(uniform(0, 40), uniform(0, 40), uniform(0, 40), uniform(0, 40));
            p.close();
            std::optional<Stroke> stroke;
            if (chance(0.4))
                stroke = Stroke{randomPaint(), uniform(0.5, 5), LineCap::Round,
                                chance(0.5) ? LineJoin::Miter : LineJoin::Round, 4};
            s->addGraphic(
                ShapeGraphic{p, randomPaint(), chance(0.5) ? FillRule::EvenOdd : FillRule::NonZero, stroke});
        }
        s->setPosition(uniform(-20, 200), uniform(-20, 150));
        return s;
    };
    auto randomObject = [&](bool containersOnly) -> std::shared_ptr<DisplayObject> {
        for (int tries = 0; tries < 20 && !pool.empty(); ++tries) {
            auto o = pool[rng() % pool.size()].lock();
            if (o && (!containersOnly || o->asContainer())) return o;
        }
        return nullptr;
    };
    auto addSomething = [&]() {
        std::shared_ptr<DisplayObject> parent = chance(0.3) ? nullptr : randomObject(true);
        Container* into = parent && parent->stage() ? parent->asContainer() : &stage;
        std::shared_ptr<DisplayObject> o;
        if (chance(0.3)) {
            auto c = std::make_shared<Container>();
            c->setPosition(uniform(-30, 150), uniform(-30, 100));
            for (int i = 0; i < 3; ++i) {
                auto s = randomShape();
                s->setPosition(uniform(0, 60), uniform(0, 60));
                c->addChild(s);
                pool.push_back(s);
            }
            o = c;
        } else if (chance(0.12)) {
            // A wide opaque panel: it hides what lies below it, which then need not be drawn.
            const auto rgb = static_cast<std::uint32_t>(rng() & 0xFFFFFF);
            Paint fill = Color{rgb, 1};
            if (chance(0.4))
                fill = LinearGradient{{0, 0}, {0, 60}, {{0, {rgb, 1}}, {1, {~rgb & 0xFFFFFF, 1}}}};
            o = rectShape(0, 0, uniform(100, 220), uniform(30, 90), fill);
            o->setPosition(uniform(-30, 60), uniform(-20, 120));
        } else if (chance(0.1)) {
            TextStyle style;
            style.size = uniform(8, 20);
            style.width = uniform(30, 90);
            style.height = uniform(15, 50);
            style.bold = chance(0.5);
            style.align = chance(0.5) ? TextAlign::Center : TextAlign::Left;
            o = std::make_shared<Text>("Tavirelle glow", style);
            o->setPosition(uniform(0, 150), uniform(0, 120));
        } else {
            o = randomShape();
        }
        into->addChildAt(o, static_cast<int>(rng() % static_cast<unsigned>(into->numChildren() + 1)));
        pool.push_back(o);
    };

    for (int i = 0; i < 12; ++i)
        addSomething();
    // A veil over the stage that fades in runs of frames, now and then alone: frames then draw it over a
    // kept picture of the rest, until something below it changes.
    auto veilPart = randomShape();
    auto veil = group({rectShape(0, 0, 200, 150, Color{0xFFFFFF, 1}), veilPart});
    veil->setAlpha(0);
    stage.addChild(veil);
    renderer.render(stage);
    ASSERT_EQ(differingPixels(renderer.frame(), fullPicture()), 0);

    long long partialPixels = 0, frames = 0, overStill = 0;
    int veilFrames = 0;
    for (int frame = 0; frame < 400; ++frame) {
        std::ostringstream ops;
        if (veilFrames == 0 && chance(0.05)) veilFrames = 8;
        bool veilAlone = false;
        if (veilFrames > 0) {
            --veilFrames;
            veil->setAlpha(chance(0.2) ? 1.0 : uniform(0.05, 0.7));
            if (chance(0.3)) veilPart->setPosition(uniform(0, 150), uniform(0, 100));
            if (chance(0.1) && veil->parent()) veil->parent()->setChildIndex(veil.get(), 0);
            if (chance(0.2) && veil->parent() == &stage) stage.addChild(veil); // back on top
            veilAlone = chance(0.7);
            ops << "veil ";
        }
        for (int op = 0, n = veilAlone ? 0 : 1 + static_cast<int>(rng() % 3); op < n; ++op) {
            auto o = randomObject(false);
            const int kind = static_cast<int>(rng() % 14);
            ops << kind << " ";
            if (!o || kind == 0) {
                addSomething();
                continue;
            }
            switch (kind) {
            case 1:
            case 2:
                o->setPosition(o->x() + uniform(-30, 30), o->y() + uniform(-20, 20));
                break;
            case 3:
                if (o->parent()) o->parent()->removeChild(o.get());
                break;
            case 4:
                o->setVisible(!o->visible());
                break;
            case 5:
                o->setAlpha(chance(0.2) ? 0.0 : chance(0.3) ? 1.0 : uniform(0.1, 0.9));
                break;
            case 6: {
                // Mask with an object on the stage, one kept off it, or none.
                if (chance(0.3)) {
                    o->setMask(nullptr);
                } else if (chance(0.5)) {
                    // Not an ancestor: the two would hold each other and never be freed.
                    if (auto m = randomObject(false);
                        m && m != o && !(m->asContainer() && m->asContainer()->contains(o.get())))
                        o->setMask(m);
                } else {
                    auto m = randomShape();
                    spareMasks.push_back(m);
                    pool.push_back(m);
                    o->setMask(m);
                }
                break;
            }
            case 7:
                if (o->parent() && o->parent()->numChildren() > 1)
                    o->parent()->setChildIndex(
                        o.get(), static_cast<int>(rng() % static_cast<unsigned>(o->parent()->numChildren())));
                break;
            case 8:
                if (chance(0.5))
                    o->setFilters({});
                else
                    o->setFilters({GlowFilter{static_cast<std::uint32_t>(rng() & 0xFFFFFF), uniform(0.3, 1),
                                              uniform(0, 12), uniform(0, 12), uniform(0.5, 4),
                                              static_cast<int>(1 + rng() % 3), chance(0.3), chance(0.2)}});
                break;
            case 9:
                o->setRotation(uniform(-180, 180));
                o->setScaleX(uniform(0.5, 1.5));
                break;
            case 10:
                if (auto* s = dynamic_cast<Shape*>(o.get()))
                    s->addGraphic(ShapeGraphic{VectorPath::ellipse(10, 10, uniform(3, 15), uniform(3, 15)),
                                               randomPaint(), FillRule::NonZero, std::nullopt});
                else if (auto* t = dynamic_cast<Text*>(o.get()))
                    t->setText(t->text() + " x");
                break;
            case 11:
                // Move an object into another container, keeping it alive.
                if (auto into = randomObject(true);
                    into && into->stage() && into != o &&
                    !(o->asContainer() && o->asContainer()->contains(into.get())))
                    into->asContainer()->addChild(o);
                break;
            case 12:
                if (auto* s = dynamic_cast<Shape*>(o.get())) s->clear();
                break;
            case 13:
                // A container drawn from a picture of its content, or no longer.
                if (o->asContainer()) o->setCacheAsBitmap(!o->cacheAsBitmap());
                break;
            }
        }
        if (chance(0.1))
            spareMasks.erase(spareMasks.begin(),
                             spareMasks.begin() + static_cast<std::ptrdiff_t>(spareMasks.size() / 2));
        const BitmapData before = renderer.frame();
        const std::vector<PixelRect> regions = renderer.render(stage);
        // Every pixel that changed lies in a region the frame reports.
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 300; ++x)
                if (before.pixel(x, y) != renderer.frame().pixel(x, y)) {
                    ASSERT_TRUE(covers(regions, x, y)) << "frame " << frame << " pixel " << x << "," << y;
                }
        if (!renderer.lastFrame().fullRedraw) {
            partialPixels += renderer.lastFrame().pixelsRedrawn;
            ++frames;
        }
        overStill += renderer.lastFrame().overStillPart ? 1 : 0;
        ASSERT_EQ(renderer.validateRecords(), "") << "frame " << frame << " after operations " << ops.str();
        // Every pixel equals a fresh full picture's, and a picture drawn with the renderer's cache too.
        const BitmapData full = fullPicture();
        if (frame % 20 == 0) {
            BitmapData shared(300, 200);
            drawTreeInto(stage, shared, Matrix::scaling(1.5, 200.0 / 150), 1.5, 200.0 / 150, 0xFFFFFFFF,
                         renderer.cache());
            ASSERT_EQ(differingPixels(shared, full), 0) << "frame " << frame;
        }
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 300; ++x)
                ASSERT_EQ(renderer.frame().pixel(x, y), full.pixel(x, y))
                    << "frame " << frame << " pixel " << x << "," << y << " after operations " << ops.str();
    }
    // The point of it all: most frames redraw a part of the picture.
    EXPECT_GT(frames, 200);
    EXPECT_LT(partialPixels / std::max(1LL, frames), 300 * 200 / 2);
    EXPECT_GT(overStill, 20); // the kept picture under the veil ran too
    // Objects that mask each other hold each other: let go of every mask, so that all can be freed.
    for (const auto& weak : pool)
        if (auto o = weak.lock()) o->setMask(nullptr);
}

} // namespace
} // namespace tav
