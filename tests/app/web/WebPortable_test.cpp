// The browser host's parts that need no browser: pacing ticks on animation frames, mapping a pointer
// through the canvas's box, the rows sent to the canvas, keys, the address's options and the line sink.
#include "app/web/portable/AnimationFramePacer.h"
#include "app/web/portable/BrowserKeys.h"
#include "app/web/portable/CanvasPoint.h"
#include "app/web/portable/FrameRows.h"
#include "app/web/portable/LineSink.h"
#include "app/web/portable/PageOptions.h"
#include "platform/events/KeyEvent.h"

#include <gtest/gtest.h>

#include <numeric>

namespace tav::app::web {
namespace {

// Ticks run over `seconds` of animation frames every `frameMs`.
int ticksOver(AnimationFramePacer& pacer, double startMs, double frameMs, double seconds, int& most) {
    int total = 0;
    for (double t = startMs; t < startMs + seconds * 1000; t += frameMs) {
        const int n = pacer.ticksDue(static_cast<std::int64_t>(t * 1000));
        most = std::max(most, n);
        total += n;
    }
    return total;
}

TEST(AnimationFramePacerTest, RunsTheFixedRateOnAnyDisplayRate) {
    struct Case {
        double displayHz;
        int fps;
        int mostPerFrame;
    };
    for (const Case c : {Case{60, 30, 1}, Case{120, 30, 1}, Case{144, 30, 1}, Case{30, 30, 1},
                         Case{20, 30, 2}, Case{60, 60, 1}}) {
        AnimationFramePacer pacer(c.fps, 0);
        int most = 0;
        const int ticks = ticksOver(pacer, 0, 1000.0 / c.displayHz, 10, most);
        EXPECT_NEAR(ticks, c.fps * 10, 1) << c.displayHz << " Hz, " << c.fps << " fps";
        EXPECT_EQ(most, c.mostPerFrame) << c.displayHz << " Hz, " << c.fps << " fps";
        EXPECT_EQ(pacer.skipped(), 0);
    }
}

TEST(AnimationFramePacerTest, ALongPauseSkipsAheadInsteadOfABurst) {
    AnimationFramePacer pacer(30, 0);
    int most = 0;
    ticksOver(pacer, 0, 1000.0 / 60, 1, most);
    // The page was hidden for five seconds: the first frame back runs a few ticks, not 150.
    const int back = pacer.ticksDue(6'000'000);
    EXPECT_GE(back, 1);
    EXPECT_LE(back, AnimationFramePacer::MAX_TICKS_PER_FRAME);
    EXPECT_GT(pacer.skipped(), 100);
    // And the rate goes on from there.
    most = 0;
    EXPECT_NEAR(ticksOver(pacer, 6000 + 1000.0 / 60, 1000.0 / 60, 2, most), 60, 2);
    EXPECT_EQ(most, 1);
}

TEST(CanvasPointTest, MapsThroughTheCanvasBoxAsItIsAtTheEvent) {
    const ViewSize stage{800, 600};
    struct Case {
        CssBox box;
        Point client;
        Point expected;
    };
    for (const Case& c : {
             Case{{0, 0, 800, 600}, {400, 300}, {400, 300}},
             // A phone held upright: the stage is stretched tall and narrow.
             Case{{0, 0, 390, 844}, {195, 844}, {400, 600}},
             Case{{0, 0, 390, 844}, {39, 84.4}, {80, 60}},
             // Turned on its side, and the canvas moved by the page's scroll or a bar above it.
             Case{{0, 56, 844, 334}, {422, 56 + 167}, {400, 300}},
             Case{{10, 20, 400, 300}, {10, 20}, {0, 0}},
             // Past the canvas's edge (a drag that left it) maps past the stage's.
             Case{{0, 0, 400, 300}, {-40, 330}, {-80, 660}},
         }) {
        const Point p = canvasToStage(c.client, c.box, stage);
        EXPECT_NEAR(p.x, c.expected.x, 1e-9) << c.client.x << "," << c.client.y;
        EXPECT_NEAR(p.y, c.expected.y, 1e-9) << c.client.x << "," << c.client.y;
    }
    const Point hidden = canvasToStage({50, 50}, {0, 0, 0, 0}, stage);
    EXPECT_EQ(hidden.x, 0);
    EXPECT_EQ(hidden.y, 0);
}

TEST(FrameRowsTest, ChangedRectanglesBecomeFewBandsOfRows) {
    struct Case {
        std::vector<PixelRect> rects;
        std::vector<RowBand> expected;
    };
    for (const Case& c : {
             Case{{}, {}},
             Case{{{10, 20, 5, 5}}, {{20, 25}}},
             // Overlapping and touching rectangles make one band; apart, two, top first.
             Case{{{0, 50, 10, 10}, {300, 10, 10, 10}, {0, 55, 10, 20}, {5, 75, 1, 1}}, {{10, 20}, {50, 76}}},
             // Clipped to the frame, and empty ones dropped.
             Case{{{0, -10, 10, 15}, {0, 590, 10, 30}, {0, 100, 0, 10}, {0, 200, 10, 0}},
                  {{0, 5}, {590, 600}}},
         }) {
        EXPECT_EQ(changedRows(c.rects, 600), c.expected);
    }
}

TEST(FrameRowsTest, CopiesOnlyTheBandAsStraightRgba) {
    BitmapData frame(3, 4, 0xff000000);
    frame.setPixel(0, 1, 0xff102030); // opaque: the bytes as they are
    frame.setPixel(1, 2, 0x80402010); // half covered: premultiplied 0x40 is straight 0x7f
    frame.setPixel(2, 2, 0x00000000);
    std::vector<std::uint8_t> rgba(3 * 4 * 4, 0xee);
    copyRowsAsRgba(frame, {1, 3}, rgba.data());
    const auto at = [&](int x, int y) {
        const std::size_t i = (static_cast<std::size_t>(y) * 3 + x) * 4;
        return std::vector<int>{rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    };
    EXPECT_EQ(at(0, 1), (std::vector<int>{0x10, 0x20, 0x30, 0xff}));
    EXPECT_EQ(at(1, 1), (std::vector<int>{0, 0, 0, 0xff}));
    EXPECT_EQ(at(1, 2), (std::vector<int>{0x80, 0x40, 0x20, 0x80}));
    EXPECT_EQ(at(2, 2), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(at(0, 0), (std::vector<int>{0xee, 0xee, 0xee, 0xee})) << "rows outside the band are left alone";
    EXPECT_EQ(at(2, 3), (std::vector<int>{0xee, 0xee, 0xee, 0xee}));
}

TEST(BrowserKeysTest, GivesTheGameCodes) {
    struct Case {
        const char* key;
        int code;
    };
    for (const Case& c :
         {Case{"Escape", Keys::BACK}, Case{"GoBack", Keys::BACK}, Case{"BrowserBack", Keys::BACK},
          Case{"Enter", Keys::ENTER}, Case{" ", Keys::SPACE}, Case{"ArrowLeft", Keys::LEFT}, Case{"a", 'A'},
          Case{"Z", 'Z'}, Case{"7", '7'}, Case{"Shift", 0}, Case{"é", 0}, Case{"", 0}}) {
        EXPECT_EQ(gameKeyCode(c.key), c.code) << '"' << c.key << '"';
    }
}

TEST(PageOptionsTest, ReadsTheAddressAndIgnoresWhatDoesNotParse) {
    std::vector<std::string> problems;
    PageOptions o = parsePageOptions(
        {"seed=42", "mute=1", "fps=60", "script=scripts/a.txt", "script-file=/s/a"}, problems);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_TRUE(o.mute);
    EXPECT_EQ(o.fps, 60);
    EXPECT_EQ(o.scriptUrl, "scripts/a.txt");
    EXPECT_EQ(o.scriptFile, "/s/a");
    EXPECT_TRUE(problems.empty());

    o = parsePageOptions({"seed=-1", "seed=12x", "fps=0", "fps=1000", "fps=", "mute=yes", "zoom=2"},
                         problems);
    EXPECT_EQ(o.seed, std::nullopt);
    EXPECT_EQ(o.fps, 30);
    EXPECT_FALSE(o.mute);
    ASSERT_EQ(problems.size(), 7u);
    EXPECT_EQ(problems[0], "the address's seed=-1 is ignored: the seed is a whole number of 0 or more");
    EXPECT_EQ(parsePageOptions({"mute=0"}, problems).mute, false);
}

TEST(LineSinkTest, HandsOnWholeLines) {
    std::vector<std::string> lines;
    {
        LineSink sink([&](std::string_view line) { lines.emplace_back(line); });
        sink << "one\ntw" << 'o' << "\n\n";
        sink << "three " << 3;
        EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", ""}));
    }
    EXPECT_EQ(lines.back(), "three 3") << "the last line, unfinished, when the sink goes";
}

} // namespace
} // namespace tav::app::web
