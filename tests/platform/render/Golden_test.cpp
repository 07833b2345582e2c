// Renderer scenes pinned as golden images (tests/data/golden/render-*.png).
#include "Scenes.h"
#include "platform/display/Text.h"
#include "platform/io/Png.h"
#include "platform/render/StageRenderer.h"
#include "support/GoldenImage.h"
#include "support/ResolvedFont.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace tav {
namespace {

using namespace test;

// Builds small stages, draws each once at its own size and compares the picture with a stored PNG.
// The scenes cover masks, group opacity, gradients, glows and text, and a last test turns the
// comparison on itself, feeding it pictures that must fail or just pass. That test borrows the
// golden image of the mask scene, so replacing that image affects both.
std::shared_ptr<Shape> blob(double cx, double cy, double r, Paint fill) {
    VectorPath p;
    p.moveTo(cx, cy - r);
    p.cubicTo(cx + r * 1.3, cy - r, cx + r, cy + r * 0.8, cx, cy + r);
    p.cubicTo(cx - r * 1.2, cy + r * 1.1, cx - r * 0.9, cy - r * 0.7, cx, cy - r);
    p.close();
    return filledShape(p, std::move(fill), Stroke{Color{0x402030, 1}, 2});
}

// Output size equals stage size, so one stage unit is one pixel and the coordinates in the scenes
// can be read straight off the image.
BitmapData shot(Stage& stage) {
    return drawStage(stage, stage.stageWidth(), stage.stageHeight(), int(stage.stageWidth()),
                     int(stage.stageHeight()));
}

TEST(GoldenRenderTest, MasksClipGroupsToTheirShapes) {
    Stage stage(160, 120, 30);
    auto stripes = std::make_shared<Container>();
    // Stripes 10 wide start every 20 units, so the gaps let the background show inside the mask as
    // well.
    for (int i = 0; i < 8; ++i)
        stripes->addChild(rectShape(i * 20, 0, 10, 120, Color{i % 2 ? 0xE05080u : 0x5080E0u, 1}));
    // The ellipses span x 10 to 90 and 95 to 145. The strip between them must stay empty, which a
    // mask taken as one bounding box would get wrong.
    auto mask = group({filledShape(VectorPath::ellipse(50, 60, 40, 30), Color{0, 1}),
                       filledShape(VectorPath::ellipse(120, 50, 25, 40), Color{0, 1})});
    stripes->setMask(mask);
    stage.addChild(stripes);
    stage.addChild(mask);
    EXPECT_TRUE(matchesGolden(shot(stage), "render-mask"));
}

TEST(GoldenRenderTest, OpacityGroupsAndGradients) {
    Stage stage(160, 120, 30);
    stage.addChild(rectShape(
        0, 0, 160, 120,
        LinearGradient{{0, 0}, {160, 120}, {{0, {0xFFF0C0, 1}}, {0.5, {0xC0E0FF, 1}}, {1, {0xF0C0FF, 1}}}}));
    RadialGradient ball{
        {0, 0}, 30, {-10, -10}, {{0, {0xFFFFFF, 1}}, {0.4, {0xFF6090, 1}}, {1, {0x801040, 1}}}};
    // The blobs overlap, so fading the group as one picture gives other colours there than fading
    // each blob by itself.
    auto g = group({blob(50, 60, 30, ball), blob(80, 55, 28, ball)});
    static_cast<Shape*>(g->getChildAt(0))->setPosition(0, 0);
    // The ellipse is drawn around its own origin, where the gradient is centred, and only then
    // moved by the group, so the whole ball shading shows.
    auto tinted = group({filledShape(VectorPath::ellipse(0, 0, 30, 30), ball)});
    tinted->setPosition(120, 70);
    g->setAlpha(0.6);
    stage.addChild(g);
    stage.addChild(tinted);
    // The ramp is 20 long and mirrored: dark at x 0, light and mostly transparent at 20, dark
    // again at 40. The bar starts at x 10, halfway up the first ramp.
    LinearGradient bars{{0, 0}, {20, 0}, {{0, {0x204080, 1}}, {1, {0x80C0FF, 0.3}}}, GradientSpread::Reflect};
    stage.addChild(rectShape(10, 100, 140, 14, bars));
    EXPECT_TRUE(matchesGolden(shot(stage), "render-alpha-gradients"));
}

TEST(GoldenRenderTest, GlowsOuterInnerAndKnockout) {
    Stage stage(160, 120, 30);
    auto star = [](double cx, double cy) {
        VectorPath p;
        for (int i = 0; i < 10; ++i) {
            // Ten points 36 degrees apart, starting straight up because y grows downwards. Even
            // points are tips at radius 22, odd ones notches at radius 10.
            const double a = i * 3.14159265 / 5 - 3.14159265 / 2, r = i % 2 ? 10 : 22;
            if (i == 0)
                p.moveTo(cx + r * std::cos(a), cy + r * std::sin(a));
            else
                p.lineTo(cx + r * std::cos(a), cy + r * std::sin(a));
        }
        p.close();
        return filledShape(p, Color{0xFFD040, 1});
    };
    // The last two flags choose the kind of glow: neither for the outer one, the first for the
    // inner one, the second for the knockout.
    GlowFilter outer{0xFF40A0, 1, 10, 10, 2, 2, false, false};
    GlowFilter inner{0x2040FF, 1, 8, 8, 2, 2, true, false};
    GlowFilter knock{0x20C060, 1, 10, 10, 3, 3, false, true};
    const GlowFilter glows[] = {outer, inner, knock};
    for (int i = 0; i < 3; ++i) {
        auto s = star(30 + i * 50, 40);
        s->setFilters({glows[i]});
        stage.addChild(s);
    }
    auto boxes =
        group({rectShape(20, 80, 30, 25, Color{0x603080, 1}), rectShape(60, 85, 80, 15, Color{0x306080, 1})});
    // Set on the group, the glow follows both rectangles together. Blurring 16 across but 4 down
    // makes swapped axes visible.
    boxes->setFilters({GlowFilter{0xFFA000, 0.8, 16, 4, 1.5, 1, false, false}});
    stage.addChild(boxes);
    EXPECT_TRUE(matchesGolden(shot(stage), "render-glow"));
}

TEST(GoldenRenderTest, StaticText) {
    // The golden image was drawn with fonts-dejavu-core (which scripts/install-deps.sh installs): another
    // font resolved for the family would fail the comparison for a reason that is not the renderer's.
    ASSERT_EQ(resolvedFont("DejaVu Sans", true, false), "DejaVu Sans Bold");
    // One check for each style the scene uses: bold title, upright body, italic note. ASSERT stops
    // the test before a picture in the wrong font is compared.
    ASSERT_EQ(resolvedFont("DejaVu Sans", false, false), "DejaVu Sans Book");
    ASSERT_EQ(resolvedFont("DejaVu Sans", false, true), "DejaVu Sans Oblique");
    Stage stage(160, 120, 30);
    TextStyle title;
    title.size = 18;
    title.bold = true;
    title.color = Color{0xA02060, 1};
    title.align = TextAlign::Center;
    title.width = 160;
    title.height = 26;
    stage.addChild(std::make_shared<Text>("Tavirelle", title));
    TextStyle body;
    body.size = 11;
    body.width = 140;
    body.height = 80;
    body.lineSpacing = 1.4;
    auto text =
        std::make_shared<Text>("Pick a dress, a hairstyle and up to four accessories.\nThen smile!", body);
    text->setPosition(10, 30);
    stage.addChild(text);
    // Copied from the body, so size 11 and width 140 carry over. With the note placed at x 10,
    // right alignment ends its line at x 150.
    TextStyle slanted = body;
    slanted.italic = true;
    slanted.align = TextAlign::Right;
    slanted.color = Color{0x3060A0, 1};
    auto note = std::make_shared<Text>("italic, right", slanted);
    note->setPosition(10, 96);
    stage.addChild(note);
    // Allows a difference of 2 per channel anywhere, and up to 8 pixels beyond that.
    EXPECT_TRUE(matchesGolden(shot(stage), "render-text", {2, 8}));
}

TEST(GoldenImageTest, AMismatchFailsNamingTheActualAndDifferenceImages) {
    // In update mode the comparison below would store the blank picture as the mask scene's golden
    // image.
    if (const char* v = std::getenv("TAVIRELLE_UPDATE_GOLDEN"); v && std::string(v) == "1")
        GTEST_SKIP() << "would overwrite a golden image";
    Stage stage(160, 120, 30);
    // An empty stage of the golden image's own size, so the mismatch comes from pixels and not
    // from the dimensions.
    BitmapData blank = shot(stage);
    ::testing::AssertionResult r = matchesGolden(blank, "render-mask");
    ASSERT_FALSE(r);
    const std::string message = r.message();
    EXPECT_NE(message.find("pixel(s) differ"), std::string::npos) << message;
    // The images are looked for in golden-out under the working directory of the test run.
    for (const char* file : {"render-mask.actual.png", "render-mask.diff.png"}) {
        EXPECT_NE(message.find(file), std::string::npos) << message;
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::absolute("golden-out") / file));
    }
    // A few differing pixels pass when the tolerance allows them; a wrong size never does.
    auto golden = readPng(std::string(TAVIRELLE_TEST_DATA) + "/golden/render-mask.png");
    ASSERT_TRUE(golden);
    BitmapData nearly = *golden;
    // Row 0 lies above both mask ellipses and is white in the golden image, so exactly three
    // pixels turn black.
    for (int i = 0; i < 3; ++i)
        nearly.setPixel(i, 0, 0xFF000000);
    // Flipping this bit moves blue by exactly 2. Were it counted, four pixels would differ and the
    // {2, 3} check below would fail.
    nearly.setPixel(5, 5, nearly.pixel(5, 5) ^ 0x02); // within the channel tolerance
    EXPECT_FALSE(matchesGolden(nearly, "render-mask", {2, 2}));
    EXPECT_TRUE(matchesGolden(nearly, "render-mask", {2, 3}));
    EXPECT_FALSE(matchesGolden(BitmapData(10, 10), "render-mask"));
    // A missing golden image is a failure, so a mistyped name cannot pass unnoticed.
    EXPECT_FALSE(matchesGolden(nearly, "no-such-golden"));
}

} // namespace
} // namespace tav
