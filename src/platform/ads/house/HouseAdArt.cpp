/*
 * Draws the house ads as display objects: a banner, an interstitial and a video, each scaled to
 * the size it is given and coloured from one game's record. Small helpers write SVG path text,
 * graphic() parses it into a filled shape, and the draw functions stack those shapes with text,
 * later children covering earlier ones. The interstitial's close button and the video's moving
 * parts carry names, by which other code finds them. drawVideo() builds the still picture once,
 * and showVideoAt() then only moves, turns and scales its named children for a given time.
 */
#include "platform/ads/house/HouseAdArt.h"

#include "platform/display/Shape.h"
#include "platform/display/SvgPath.h"
#include "platform/display/Text.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

namespace tav::house {

namespace {

constexpr std::uint32_t WHITE = 0xffffff;
constexpr std::uint32_t INK = 0x3a2440;
constexpr int SPARKLE_COUNT = 26;
// Steps of two unrelated irrational fractions spread the video's stars evenly without a visible pattern.
constexpr double GOLDEN = 0.6180339887;
// GOLDEN places a star across the video in drawVideo(), and PLASTIC sets its starting height in
// showVideoAt(). One fraction for both would line the stars up on a diagonal.
constexpr double PLASTIC = 0.7548776662;

// Rounds to two decimals, so 12.3456 becomes 12.35. The stream prints six significant digits,
// which keeps both decimals up to 9999.99.
std::string num(double v) {
    std::ostringstream out;
    out << std::round(v * 100) / 100;
    return out.str();
}

// Runs clockwise from the end of the top left corner, a line and an arc per side. The radius must
// be at most half the shorter side, or the straight parts run backwards. A radius of 0 gives a
// plain rectangle, since SVG treats such arcs as lines.
std::string roundedRect(double x, double y, double w, double h, double r) {
    const std::string R = num(r) + " " + num(r) + " 0 0 1 ";
    return "M" + num(x + r) + " " + num(y) + " H" + num(x + w - r) + " A" + R + num(x + w) + " " +
           num(y + r) + " V" + num(y + h - r) + " A" + R + num(x + w - r) + " " + num(y + h) + " H" +
           num(x + r) + " A" + R + num(x) + " " + num(y + h - r) + " V" + num(y + r) + " A" + R + num(x + r) +
           " " + num(y) + " Z";
}

// Two half circles by way of the leftmost point: a single arc that ends where it starts draws
// nothing in SVG.
std::string circle(double cx, double cy, double r) {
    const std::string R = num(r) + " " + num(r) + " 0 1 0 ";
    return "M" + num(cx + r) + " " + num(cy) + " A" + R + num(cx - r) + " " + num(cy) + " A" + R +
           num(cx + r) + " " + num(cy) + " Z";
}

// Alternates outer and inner points, starting straight up because y grows downwards. Five points
// make ten steps of 36 degrees: around (0, 0) with radii 40 and 17, the path begins at (0, -40)
// and goes on to (9.99, -13.75).
std::string star(double cx, double cy, double outer, double inner, int points = 5) {
    std::string d;
    for (int i = 0; i < points * 2; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / points;
        d += (i == 0 ? "M" : " L") + num(cx + r * std::cos(a)) + " " + num(cy + r * std::sin(a));
    }
    return d + " Z";
}

// The non-zero rule fills an outline whichever way it winds, so circle() and roundedRect() may run
// in opposite directions.
ShapeGraphic graphic(const std::string& d, Paint fill, std::optional<Stroke> stroke = std::nullopt) {
    return ShapeGraphic{parseSvgPath(d).path, std::move(fill), FillRule::NonZero, std::move(stroke)};
}

// The ends are in the shape's own coordinates, so a caller passes the same top and bottom as the
// outline it fills; beyond them the end colours continue.
LinearGradient vertical(double top, double bottom, std::uint32_t from, std::uint32_t to) {
    return LinearGradient{
        {0, top}, {0, bottom}, {{0, Color{from, 1}}, {1, Color{to, 1}}}, GradientSpread::Pad};
}

LinearGradient diagonal(double w, double h, std::uint32_t from, std::uint32_t to) {
    return LinearGradient{{0, 0}, {w, h}, {{0, Color{from, 1}}, {1, Color{to, 1}}}, GradientSpread::Pad};
}

std::shared_ptr<Shape> shape(std::vector<ShapeGraphic> graphics) {
    auto s = std::make_shared<Shape>();
    for (auto& g : graphics)
        s->addGraphic(std::move(g));
    return s;
}

std::shared_ptr<Text> text(const std::string& words, double x, double y, double w, double size,
                           std::uint32_t rgb, TextAlign align = TextAlign::Left, bool bold = true) {
    TextStyle style;
    style.size = size;
    style.color = Color{rgb, 1};
    style.align = align;
    style.bold = bold;
    style.width = w;
    // One line of text with its leading: size 20 gives a box 28 high. pillButton() repeats the
    // factor 1.4 to centre its words, so the two must change together.
    style.height = size * 1.4;
    auto t = std::make_shared<Text>(words, style);
    t->setPosition(x, y);
    return t;
}

// The game's emblem in a box of `size` centred on (cx, cy).
std::vector<ShapeGraphic> emblem(const HouseGame& game, double cx, double cy, double size) {
    // One hundredth of the box, so the numbers below read as percentages. At size 200 the flower's
    // petals have radius 36 and sit 44 from the centre.
    const double u = size / 100;
    const Color accent{game.accent, 1};
    std::vector<ShapeGraphic> out;
    switch (game.emblem) {
    case Emblem::Flower:
        // Five petals, 72 degrees apart from the top, wide enough to overlap. The yellow centre
        // comes after them to cover the place where they meet.
        for (int i = 0; i < 5; ++i) {
            const double a = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / 5;
            out.push_back(
                graphic(circle(cx + 22 * u * std::cos(a), cy + 22 * u * std::sin(a), 18 * u), accent));
        }
        out.push_back(graphic(circle(cx, cy, 14 * u), Color{0xffe066, 1}));
        break;
    case Emblem::Cupcake:
        out.push_back(graphic("M" + num(cx - 30 * u) + " " + num(cy + 2 * u) + " L" + num(cx + 30 * u) + " " +
                                  num(cy + 2 * u) + " L" + num(cx + 20 * u) + " " + num(cy + 36 * u) + " L" +
                                  num(cx - 20 * u) + " " + num(cy + 36 * u) + " Z",
                              Color{0xc8553d, 1}));
        // The three frosting circles reach below the rim of the case, so they are added after it,
        // and the cherry last.
        out.push_back(graphic(circle(cx - 14 * u, cy - 6 * u, 18 * u), Color{0xfff1f6, 1}));
        out.push_back(graphic(circle(cx + 14 * u, cy - 6 * u, 18 * u), Color{0xfff1f6, 1}));
        out.push_back(graphic(circle(cx, cy - 20 * u, 18 * u), Color{0xfff1f6, 1}));
        out.push_back(graphic(circle(cx, cy - 40 * u, 8 * u), Color{0xe23b5a, 1}));
        break;
    case Emblem::Star:
        out.push_back(graphic(star(cx, cy, 40 * u, 17 * u), Color{0xffd84d, 1},
                              Stroke{accent, 3 * u, LineCap::Round, LineJoin::Round, 4}));
        break;
    }
    return out;
}

// A rounded white tile holding the game's emblem.
std::shared_ptr<Shape> tile(const HouseGame& game, double x, double y, double size) {
    // The emblem takes 0.8 of the tile, which leaves a margin of a tenth on each side: 10 for a
    // tile of 100.
    std::vector<ShapeGraphic> g{graphic(roundedRect(x, y, size, size, size * 0.22), Color{WHITE, 0.95})};
    for (auto& e : emblem(game, x + size / 2, y + size / 2, size * 0.8))
        g.push_back(std::move(e));
    return shape(std::move(g));
}

// A white pill with the words in the game's accent colour.
std::shared_ptr<Clip> pillButton(const HouseGame& game, const std::string& words, double x, double y,
                                 double w, double h) {
    auto button = std::make_shared<Clip>();
    button->setName("cta");
    button->setPosition(x, y);
    // The first outline is a shadow 3 lower than the pill. A corner radius of half the height
    // makes the ends round, which needs w to be at least h.
    button->addChild(shape({graphic(roundedRect(0, 3, w, h, h / 2), Color{INK, 0.18}),
                            graphic(roundedRect(0, 0, w, h, h / 2), Color{WHITE, 1})}));
    // Centres the text box, not the letters: at h = 72 the size is 30.24, the box 42.34 high, and
    // its top lands at 14.83.
    button->addChild(text(words, 0, (h - h * 0.42 * 1.4) / 2, w, h * 0.42, game.accent, TextAlign::Center));
    return button;
}

std::shared_ptr<Shape> backdrop(const HouseGame& game, double w, double h) {
    std::vector<ShapeGraphic> g{graphic(roundedRect(0, 0, w, h, 0), diagonal(w, h, game.from, game.to))};
    // Soft bubbles for depth, kept inside the ad so that it covers exactly its own box.
    const double spots[][3] = {{0.08, 0.2, 0.45}, {0.9, 0.85, 0.5}, {0.7, 0.1, 0.25}, {0.35, 0.95, 0.3}};
    for (const auto& s : spots) {
        const double r = s[2] * std::min(w, h) / 2;
        // The radius is at most a quarter of the shorter side, so the lower clamp bound never
        // passes the upper one. In an 800 x 80 banner the first bubble has radius 18, and its
        // centre moves from y = 16 to 18.
        g.push_back(graphic(circle(std::clamp(s[0] * w, r, w - r), std::clamp(s[1] * h, r, h - r), r),
                            Color{WHITE, 0.12}));
    }
    return shape(std::move(g));
}

std::shared_ptr<Text> adBadge(double x, double y) {
    return text("Ad", x, y, 24, 13, WHITE, TextAlign::Left, true);
}

} // namespace

std::shared_ptr<Clip> drawBanner(const HouseGame& game, double width, double height) {
    auto banner = std::make_shared<Clip>();
    banner->setButtonMode(true);
    banner->addChild(backdrop(game, width, height));
    // Sizes follow from the height. At 800 x 80 the padding is 9.6, the tile 60.8, the text starts
    // at 80 and is 541.2 wide, and the button starts at 635.6, one and a half paddings after the
    // text ends.
    const double pad = height * 0.12;
    const double tileSize = height - 2 * pad;
    banner->addChild(tile(game, pad, pad, tileSize));
    const double textX = pad * 2 + tileSize;
    // Below a width of 500 the button shrinks to 30 percent of the banner.
    const double buttonW = std::min(150.0, width * 0.3);
    const double textW = width - textX - buttonW - 3 * pad;
    // A narrow banner has room for the title alone.
    const bool wide = width >= 600;
    banner->addChild(
        text(game.title, textX, wide ? height * 0.14 : height * 0.28, textW, height * 0.32, WHITE));
    if (wide)
        banner->addChild(
            text(game.tagline, textX, height * 0.56, textW, height * 0.2, WHITE, TextAlign::Left, false));
    banner->addChild(
        pillButton(game, "PLAY FREE", width - buttonW - pad * 1.5, height * 0.22, buttonW, height * 0.56));
    banner->addChild(adBadge(width - 30, 2));
    return banner;
}

namespace {

// The close button: a round button at the top right, 72 x 72 so a finger finds it. Until it goes live it is
// shown faded with a thin ring.
std::shared_ptr<Clip> closeButton(double width) {
    constexpr double size = 72;
    auto button = std::make_shared<Clip>();
    button->setName(CLOSE_BUTTON);
    button->setPosition(width - size - 12, 12);
    const std::string cross = "M26 26 L46 46 M46 26 L26 46";
    const Stroke crossStroke{Color{WHITE, 1}, 5, LineCap::Round, LineJoin::Round, 4};
    auto live =
        shape({graphic(circle(36, 36, 36), Color{INK, 0.72}), graphic(cross, NoPaint{}, crossStroke)});
    live->setName(CLOSE_LIVE);
    auto waiting =
        shape({graphic(circle(36, 36, 36), Color{INK, 0.25}),
               graphic(cross, NoPaint{}, Stroke{Color{WHITE, 0.45}, 5, LineCap::Round, LineJoin::Round, 4})});
    waiting->setName(CLOSE_WAITING);
    // Both faces lie in the same place and the button starts with the waiting one. Going live
    // means showing one and hiding the other, each found by its name.
    live->setVisible(false);
    button->addChild(live);
    button->addChild(waiting);
    return button;
}

} // namespace

std::shared_ptr<Clip> drawInterstitial(const HouseGame& game, double width, double height) {
    auto ad = std::make_shared<Clip>();
    auto body = std::make_shared<Clip>();
    body->setName("body");
    body->setButtonMode(true);
    body->addChild(backdrop(game, width, height));
    // A card with the game's tile, its name, its line and the play button.
    const double cardW = width * 0.62, cardH = height * 0.7;
    // The card starts at 0.14 of the height and takes 0.7, so 0.16 stays free beneath it.
    const double cx = (width - cardW) / 2, cy = height * 0.14;
    body->addChild(
        shape({graphic(roundedRect(cx, cy + 8, cardW, cardH, 36), Color{INK, 0.16}),
               graphic(roundedRect(cx, cy, cardW, cardH, 36), vertical(cy, cy + cardH, WHITE, 0xfff3f8))}));
    const double tileSize = cardH * 0.42;
    auto bigTile = tile(game, (width - tileSize) / 2, cy + cardH * 0.08, tileSize);
    // A coloured frame 6 wider than the tile on each side, without which the white tile would
    // hardly show on the pale card. It is added before the tile to lie behind it. Its gradient
    // spans the whole ad, so its colours match the backdrop at that spot.
    body->addChild(shape({graphic(roundedRect((width - tileSize) / 2 - 6, cy + cardH * 0.08 - 6,
                                              tileSize + 12, tileSize + 12, tileSize * 0.26),
                                  diagonal(width, height, game.from, game.to))}));
    body->addChild(bigTile);
    // The tile ends at half the card's height, so the title at 0.56 clears it. The tagline starts
    // 56 lower, the height of the title's box (40 x 1.4).
    body->addChild(text(game.title, cx, cy + cardH * 0.56, cardW, 40, INK, TextAlign::Center));
    body->addChild(text(game.tagline, cx + 20, cy + cardH * 0.56 + 56, cardW - 40, 20, 0x7a5a80,
                        TextAlign::Center, false));
    auto play = pillButton(game, "PLAY NOW", (width - 240) / 2, cy + cardH - 96, 240, 72);
    play->getChildAt(0)->setAlpha(1);
    body->addChild(play);
    // Outlines the white button against the pale card. It repeats the button's position and size,
    // so both must change together.
    body->addChild(shape({graphic(roundedRect((width - 240) / 2, cy + cardH - 96, 240, 72, 36), NoPaint{},
                                  Stroke{Color{game.accent, 1}, 3, LineCap::Round, LineJoin::Round, 4})}));
    body->addChild(adBadge(16, 12));
    ad->addChild(body);
    // Added after the body to lie on top, and as its sibling, so a press on the close button does
    // not pass through the body that acts as the ad's button.
    ad->addChild(closeButton(width));
    return ad;
}

std::shared_ptr<Clip> drawVideo(const HouseGame& game, double width, double height) {
    auto video = std::make_shared<Clip>();
    video->setButtonMode(true);
    video->addChild(
        shape({graphic(roundedRect(0, 0, width, height, 0), vertical(0, height, 0x241433, 0x4a2a5e))}));
    auto sparkles = std::make_shared<Clip>();
    sparkles->setName(SPARKLES);
    for (int i = 0; i < SPARKLE_COUNT; ++i) {
        // Drawn around (0, 0) so that a star later turns about its own centre. Star 5 has radii 10
        // and 5 and is yellow; the even ones are pink.
        auto s =
            shape({graphic(star(0, 0, 7 + i % 4 * 3, 3 + i % 3), Color{i % 2 ? 0xffd84du : 0xffb3d9u, 0.8})});
        // Only x is set here, and it stays fixed. At width 800 the first stars stand at 0, 494.43
        // and 188.85.
        s->setX(std::fmod(i * GOLDEN * width, width));
        sparkles->addChild(s);
    }
    video->addChild(sparkles);
    const double tileSize = height * 0.34;
    auto bigTile = tile(game, (width - tileSize) / 2, height * 0.16, tileSize);
    // The tile's place is part of its outline, so its own y is 0 and showVideoAt() can use y as a
    // plain offset.
    bigTile->setName("tile");
    video->addChild(bigTile);
    video->addChild(text(game.title, 0, height * 0.6, width, 46, WHITE, TextAlign::Center));
    video->addChild(text(game.tagline, 0, height * 0.6 + 62, width, 22, 0xf3d9ff, TextAlign::Center, false));
    // The progress bar along the bottom edge.
    video->addChild(shape({graphic(roundedRect(24, height - 30, width - 48, 10, 5), Color{WHITE, 0.25})}));
    auto progress =
        shape({graphic(roundedRect(0, 0, width - 48, 10, 5), diagonal(width, 10, game.from, game.to))});
    progress->setName(PROGRESS);
    // The outline starts at its own origin and the position puts it over the track, so scaling x
    // makes the bar grow from its left end.
    progress->setPosition(24, height - 30);
    progress->setScaleX(0);
    video->addChild(progress);
    video->addChild(adBadge(16, 12));
    return video;
}

// The picture depends on the arguments alone and not on the previous call, so frames may be
// skipped or repeated. A named child that is absent is passed over, and a fraction above 1 leaves
// the bar full. The height must be the one given to drawVideo().
void showVideoAt(Clip& video, double height, double t, double fraction) {
    if (auto* progress = video.getChildByName(PROGRESS)) progress->setScaleX(std::clamp(fraction, 0.0, 1.0));
    // Bobs up to 8 above and below the drawn place, once in about 2.6 units of t.
    if (auto* tile = video.getChildByName("tile")) tile->setY(std::sin(t * 2.4) * 8);
    if (auto* sparkles = video.getChildAs<Clip>(SPARKLES)) {
        // Each star rises at its own pace from its own height and wraps round, turning as it goes.
        for (int i = 0; i < sparkles->numChildren(); ++i) {
            DisplayObject* s = sparkles->getChildAt(i);
            const double speed = 30 + (i % 5) * 14;
            // At height 600, star 1 starts 452.93 above the bottom, at y = 147.07, and rises 44
            // per unit of t. At t = 5 it has climbed to 672.93, which wraps to 72.93, so y is
            // 527.07. A height of 0 would make these remainders NaN.
            const double start = std::fmod(i * PLASTIC * height, height);
            s->setY(height - std::fmod(start + t * speed, height));
            s->setRotation(std::fmod(t * (40 + i * 7), 360));
        }
    }
}

} // namespace tav::house
