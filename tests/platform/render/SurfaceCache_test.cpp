// The painter's cache of path coverage: pieces kept from their second use, reused after that, dropped
// beyond the budget, and never a different pixel whichever of these happened.
#include "platform/render/SurfaceCache.h"

#include "Scenes.h"
#include "platform/render/StageRenderer.h"

#include <gtest/gtest.h>

namespace tav {
namespace {

using namespace test;

// Builds three overlapping shapes that need different coverage: a gradient rectangle, a
// translucent ellipse and a stroke with no fill. The order matters, because the last test takes
// the ellipse as child 1.
std::shared_ptr<Container> scene() {
    VectorPath wave;
    wave.moveTo(5, 60);
    wave.cubicTo(30, 10, 60, 110, 95, 40);
    auto stroked = std::make_shared<Shape>();
    stroked->addGraphic(ShapeGraphic{wave, NoPaint{}, FillRule::NonZero, Stroke{Color{0x203040, 1}, 4}});
    return group({rectShape(0, 0, 100, 100,
                            LinearGradient{{0, 0}, {100, 0}, {{0, {0xFF8080, 1}}, {1, {0x8080FF, 1}}}}),
                  filledShape(VectorPath::ellipse(50, 50, 30, 20), Color{0x40A040, 0.7}), stroked});
}

// A null cache gives the plain rendering that the cached pictures are compared with.
BitmapData drawWith(DisplayObject& root, const std::shared_ptr<SurfaceCache>& cache) {
    BitmapData picture(100, 100);
    drawTreeInto(root, picture, {}, 1, 1, 0xFFFFFFFF, cache);
    return picture;
}

TEST(SurfaceCache, KeepsAPieceFromItsSecondUseAndReusesItAfter) {
    auto root = scene();
    const BitmapData reference = drawWith(*root, nullptr);
    auto cache = std::make_shared<SurfaceCache>();
    EXPECT_EQ(differingPixels(drawWith(*root, cache), reference), 0);
    const SurfaceCache::Stats first = cache->stats();
    EXPECT_EQ(first.entries, 0u); // seen once: made for that picture alone
    EXPECT_GT(first.misses, 0u);

    EXPECT_EQ(differingPixels(drawWith(*root, cache), reference), 0);
    const SurfaceCache::Stats second = cache->stats();
    // Misses add up over pictures. With N misses in the first, the second misses the same N again,
    // since nothing had been kept, and this time stores them.
    EXPECT_EQ(second.misses, 2 * first.misses);
    EXPECT_EQ(second.entries, first.misses);

    EXPECT_EQ(differingPixels(drawWith(*root, cache), reference), 0);
    EXPECT_EQ(cache->stats().misses, second.misses);
    // In the third picture each of the N stored pieces is found once, so hits grow by N and misses
    // stay put.
    EXPECT_EQ(cache->stats().hits, second.hits + first.misses);
}

TEST(SurfaceCache, DropsWhatPassesItsBudgetAndDrawsTheSame) {
    auto root = scene();
    const BitmapData reference = drawWith(*root, nullptr);
    // With a budget of 0 no piece may stay, not even from its second use. The third pass is the
    // one that would otherwise reuse pieces.
    auto cache = std::make_shared<SurfaceCache>(0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(differingPixels(drawWith(*root, cache), reference), 0);
        EXPECT_EQ(cache->stats().entries, 0u);
        EXPECT_EQ(cache->stats().bytes, 0u);
    }
}

TEST(SurfaceCache, AChangedPathOrPlaceMakesANewPiece) {
    auto root = scene();
    auto cache = std::make_shared<SurfaceCache>();
    drawWith(*root, cache);
    // The second drawing stores all the pieces, so a later miss can only come from the change made
    // to the ellipse.
    drawWith(*root, cache);
    const std::uint64_t misses = cache->stats().misses;
    auto* ellipse = static_cast<Shape*>(root->children()[1].get());
    ellipse->setX(0.5);
    // The comparison picture uses no cache and so leaves the counters alone. Only the moved
    // ellipse misses; the other two shapes are still found.
    EXPECT_EQ(differingPixels(drawWith(*root, cache), drawWith(*root, nullptr)), 0);
    EXPECT_EQ(cache->stats().misses, misses + 1);
    ellipse->addGraphic(ShapeGraphic{VectorPath::rect(0, 0, 5, 5), Color{0, 1}, FillRule::NonZero, {}});
    EXPECT_EQ(differingPixels(drawWith(*root, cache), drawWith(*root, nullptr)), 0);
    EXPECT_EQ(cache->stats().misses, misses + 3); // the old path at its new place, and the new one
}

} // namespace
} // namespace tav
