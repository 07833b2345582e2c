// The window's layers painted by changed rectangles: the window always shows what painting every layer
// from nothing would, only what changed is painted and sent, and the bars round the layers stay black.
#include "app/desktop/WindowLayers.h"

#include <gtest/gtest.h>

#include <random>
#include <span>

namespace tav::app {
namespace {

constexpr std::uint32_t RGB = 0x00ffffff;

/// A picture standing in for the window's surface; it keeps what was painted, as the surface does.
class PictureSink : public PixelSink {
  public:
    PictureSink(int w, int h) : picture(w, h, 0x00123456) {}
    void copy(const BitmapData& from, const PixelRect& r, int x, int y) override {
        for (int j = 0; j < r.height; ++j)
            for (int i = 0; i < r.width; ++i)
                put(x + i, y + j, from.pixel(r.x + i, r.y + j));
        ++copies;
    }
    void fill(const PixelRect& area, std::uint32_t colour) override {
        for (int j = 0; j < area.height; ++j)
            for (int i = 0; i < area.width; ++i)
                put(area.x + i, area.y + j, colour);
    }
    void put(int x, int y, std::uint32_t p) {
        ASSERT_TRUE(x >= 0 && y >= 0 && x < picture.width() && y < picture.height()) << x << "," << y;
        picture.data()[y * picture.width() + x] = p;
    }
    BitmapData picture;
    int copies = 0;
};

/// What the window should show at (x, y): the topmost layer there, black where there is none.
std::uint32_t expected(const std::vector<WindowLayer>& layers, int x, int y) {
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        const int px = x - layer->area.x, py = y - layer->area.y;
        if (px < 0 || py < 0 || px >= layer->area.width || py >= layer->area.height) continue;
        if (!layer->picture) return layer->colour & RGB;
        if (px < layer->picture->width() && py < layer->picture->height())
            return layer->picture->pixel(px, py) & RGB;
    }
    return 0;
}

void expectShows(const PictureSink& sink, const std::vector<WindowLayer>& layers, const std::string& when) {
    int wrong = 0;
    for (int y = 0; y < sink.picture.height(); ++y)
        for (int x = 0; x < sink.picture.width(); ++x)
            if ((sink.picture.pixel(x, y) & RGB) != expected(layers, x, y) && wrong++ < 3)
                ADD_FAILURE() << when << ": pixel " << x << "," << y;
}

TEST(WindowLayersTest, ChangedRectanglesAloneKeepTheWindowAsAWholePaintWouldShowIt) {
    std::mt19937 random(7);
    const auto upTo = [&](int n) { return std::uniform_int_distribution<int>(0, n)(random); };
    constexpr int W = 64, H = 48;
    // A stage, a strip and a cover of pictures, and a solid strip colour, on areas that move about.
    std::vector<BitmapData> pictures{BitmapData(40, 30), BitmapData(64, 10), BitmapData(40, 30)};
    for (BitmapData& p : pictures)
        for (int i = 0; i < p.width() * p.height(); ++i)
            p.data()[i] = 0xff000000u | static_cast<std::uint32_t>(random());
    WindowLayers layers;
    layers.resize(W, H);
    PictureSink sink(W, H);
    std::vector<WindowLayer> stack;
    for (int step = 0; step < 300; ++step) {
        const int what = upTo(9);
        if (what == 0 || step == 0) { // another arrangement: layers come, go and move
            stack.clear();
            const int stripY = upTo(1) ? 0 : 38;
            const PixelRect stage{upTo(30) - 4, stripY == 0 ? 10 : 0, 40, 30};
            stack.push_back({stage, &pictures[0]});
            stack.push_back({{0, stripY, W, 10}, nullptr, 0xfff6e8f4});
            if (upTo(1)) stack.push_back({{0, stripY, W, 10}, &pictures[1]});
            if (upTo(2) == 0) stack.push_back({stage, &pictures[2]});
            layers.setLayers(stack);
        } else { // a picture changes somewhere, and that rectangle of it is marked in the window
            const std::size_t k = static_cast<std::size_t>(upTo(static_cast<int>(stack.size()) - 1));
            if (!stack[k].picture) continue;
            BitmapData& p = pictures[static_cast<std::size_t>(stack[k].picture - pictures.data())];
            const PixelRect r{upTo(p.width() - 1), upTo(p.height() - 1), 1 + upTo(12), 1 + upTo(6)};
            const PixelRect inside = intersect(r, {0, 0, p.width(), p.height()});
            const std::uint32_t colour = 0xff000000u | static_cast<std::uint32_t>(random());
            for (int y = inside.y; y < inside.y + inside.height; ++y)
                for (int x = inside.x; x < inside.x + inside.width; ++x)
                    p.data()[y * p.width() + x] = colour;
            // A picture not on top changes too: its rectangle must be painted from the layer above it.
            layers.changed(offset(inside, stack[k].area.x, stack[k].area.y));
        }
        if (upTo(3) == 0) continue; // several changes may come before a present
        layers.paint(sink);
        expectShows(sink, stack, "step " + std::to_string(step));
        if (HasFailure()) return;
    }
}

TEST(WindowLayersTest, OnlyTheChangedRowsArePaintedAndBarsStayBlack) {
    BitmapData stage(40, 30, 0xff00ff00);
    WindowLayers layers;
    PictureSink sink(60, 30);
    layers.resize(60, 30);
    layers.setLayers({{{10, 0, 40, 30}, &stage}}); // letterboxed: bars of 10 on each side
    std::vector<PixelRect> painted = layers.paint(sink);
    EXPECT_EQ(painted, (std::vector<PixelRect>{{0, 0, 60, 30}})) << "a new window is painted whole";
    EXPECT_EQ(sink.picture.pixel(5, 5) & RGB, 0u) << "the bar is black";
    EXPECT_EQ(sink.picture.pixel(20, 5) & RGB, 0x00ff00u);

    for (std::uint32_t& p : std::span(stage.data(), 40 * 30))
        p = 0xffff0000;
    layers.changed(offset({0, 10, 40, 5}, 10, 0)); // rows 10 to 14 of the stage say they changed
    EXPECT_TRUE(layers.due());
    painted = layers.paint(sink);
    EXPECT_EQ(painted, (std::vector<PixelRect>{{10, 10, 40, 5}}));
    EXPECT_EQ(sink.picture.pixel(20, 12) & RGB, 0xff0000u);
    EXPECT_EQ(sink.picture.pixel(20, 9) & RGB, 0x00ff00u) << "rows that did not say so are left alone";
    EXPECT_FALSE(layers.due());
    EXPECT_TRUE(layers.paint(sink).empty());

    layers.changed({-5, 25, 100, 20}); // cut to the window
    EXPECT_EQ(layers.paint(sink), (std::vector<PixelRect>{{0, 25, 60, 5}}));
}

TEST(WindowLayersTest, ACoverHidesTheStageChangesBelowItWithoutCopyingThem) {
    BitmapData stage(40, 30, 0xff00ff00), cover(40, 30, 0xff0000ff);
    WindowLayers layers;
    PictureSink sink(40, 30);
    layers.resize(40, 30);
    layers.setLayers({{{0, 0, 40, 30}, &stage}});
    layers.paint(sink);
    layers.setLayers({{{0, 0, 40, 30}, &stage}, {{0, 0, 40, 30}, &cover}});
    layers.paint(sink);
    EXPECT_EQ(sink.picture.pixel(3, 3) & RGB, 0x0000ffu) << "the cover's arrival paints its area";
    sink.copies = 0;
    layers.changed({0, 5, 40, 3});
    layers.paint(sink);
    EXPECT_EQ(sink.copies, 1) << "the cover alone is copied where it covers the change";
    layers.setLayers({{{0, 0, 40, 30}, &stage}});
    layers.paint(sink);
    EXPECT_EQ(sink.picture.pixel(3, 3) & RGB, 0x00ff00u) << "the stage comes back when the cover goes";
}

} // namespace
} // namespace tav::app
