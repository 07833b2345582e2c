// The doll's art (assets/clips/doll.json) keeps the names, frames and layout the game code relies on.
#include "platform/display/Clip.h"
#include "platform/display/Shape.h"
#include "support/ArtLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tav {
namespace {

using test::Lookup;

// Checks the doll's symbols from two sides: the stored data of each frame (elements, stop frames,
// class names) and clips created from the library to measure what a frame draws. The kParts table
// drives the tests that run over every part, and sameArt compares two frames element by element,
// down to path commands and paints. Frame numbers start at 1 throughout. The tests share only the
// library and can run in any order.
class DollArtTest : public test::ArtLibraryTest {
  protected:
    // The clip is created fresh and never placed in a parent, so the box is the symbol's own,
    // without any offset the doll could give it.
    static Rect boundsOn(const std::string& symbol, int frame) {
        auto clip = library->create(symbol);
        clip->gotoAndStop(frame);
        return clip->getBounds(nullptr);
    }
};

// A recoloured copy of the same outline counts as different art, because fill and stroke must
// match as well as the path.
bool sameGraphic(const ShapeGraphic& a, const ShapeGraphic& b) {
    return a.path.commands() == b.path.commands() && a.fill == b.fill && a.fillRule == b.fillRule &&
           a.stroke == b.stroke;
}

// Name, depth and visibility stay out of the comparison, so the same art placed under another name
// still counts as the same.
bool sameElement(const FrameElement& a, const FrameElement& b) {
    if (a.kind != b.kind || a.symbol != b.symbol || a.transform != b.transform) return false;
    // A clip is settled by its symbol and placement. A shape is compared by content instead, so
    // two separately stored but identical drawings are equal.
    if (a.kind != ElementKind::Shape) return true;
    const auto& ga = a.shape->graphics;
    const auto& gb = b.shape->graphics;
    // The four-iterator form of std::equal also compares lengths, so one extra drawing makes the
    // shapes differ.
    return std::equal(ga.begin(), ga.end(), gb.begin(), gb.end(), sameGraphic);
}

// Stacking order matters: the same elements in another order are different art. Two empty frames
// are the same art.
bool sameArt(const Symbol& symbol, int f1, int f2) {
    const auto& a = symbol.elementsOf(f1);
    const auto& b = symbol.elementsOf(f2);
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), sameElement);
}

struct Part {
    const char* symbol;
    int frames;
    // A 0 here takes the part out of the test that compares its frames with each other.
    int firstItem; ///< the frames firstItem..lastItem are items that must all look different
    int lastItem;
    const char* className = "";
};

// The accessory parts have 23 frames but only 22 items, since their last frame is empty.
// AccessoryFront opts out of the comparison because most of its frames repeat one picture on
// purpose.
const Part kParts[] = {
    {"DressFront", 12, 1, 12, "dress"}, {"DressBack", 12, 0, 0},
    {"HairFront", 12, 1, 12},           {"DollHair", 12, 1, 12, "hairf"},
    {"HairRibbon", 12, 1, 12},          {"HairBack", 12, 0, 0},
    {"Accessory", 23, 1, 22},           {"AccessoryBag", 23, 1, 22, "AccessoriesBag"},
    {"AccessoryFront", 23, 0, 0},       {"DollHand", 2, 1, 2},
};

// Gives 1 to `frames` in ascending order, so 3 becomes {1, 2, 3}. The order counts, because the
// result is compared with stopFrames as a whole vector.
std::vector<int> everyFrame(int frames) {
    std::vector<int> all;
    for (int f = 1; f <= frames; ++f)
        all.push_back(f);
    return all;
}

TEST_F(DollArtTest, PartsStopOnEveryFrameCarryTheirClassesAndFitTheDollBox) {
    for (const Part& part : kParts) {
        SCOPED_TRACE(part.symbol);
        const Symbol* symbol = library->find(part.symbol);
        ASSERT_NE(symbol, nullptr);
        EXPECT_EQ(symbol->totalFrames, part.frames);
        EXPECT_EQ(symbol->className, part.className);
        EXPECT_EQ(symbol->stopFrames, everyFrame(part.frames)) << "it only moves when the code sends it";
        for (int f = 1; f <= part.frames; ++f) {
            Rect r = boundsOn(part.symbol, f);
            // An empty frame is allowed here, such as frame 23 of Accessory, and has no edges to
            // check.
            if (r.isEmpty()) continue;
            // The box is 300 wide, centred on x 0, and runs from y 0 down to 560. Part coordinates
            // can be held to the doll's box directly because the doll places its parts without
            // moving or scaling them.
            EXPECT_GE(r.x, -150) << "frame " << f;
            EXPECT_LE(r.right(), 150) << "frame " << f;
            EXPECT_GE(r.y, 0) << "frame " << f;
            EXPECT_LE(r.bottom(), 560) << "frame " << f;
        }
    }
    const Symbol* face = library->find("DollFace");
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->totalFrames, 1);
}

TEST_F(DollArtTest, DollPlacesItsPartsBackToFrontAtTheOrigin) {
    const Symbol* doll = library->find("Doll");
    ASSERT_NE(doll, nullptr);
    EXPECT_EQ(doll->totalFrames, 1);
    EXPECT_TRUE(doll->className.empty());
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"bhair", "HairBack"},       {"", "body"},          {"dress1", "DressBack"}, {"dress", "DressFront"},
        {"doll", "DollFace"},        {"hair", "DollHair"},  {"acc", "Accessory"},    {"acc1", "AccessoryBag"},
        {"acc2", "Accessory"},       {"acc3", "Accessory"}, {"hand1", "DollHand"},   {"bhand", "BagHand"},
        {"facc1", "AccessoryFront"},
    };
    const auto& elements = doll->elementsOf(1);
    ASSERT_EQ(elements.size(), expected.size());
    // Elements are matched by position in the list, so swapping two layers fails even when both
    // are still there.
    for (size_t i = 0; i < elements.size(); ++i) {
        const FrameElement& e = elements[i];
        SCOPED_TRACE(expected[i].second);
        EXPECT_EQ(e.name, expected[i].first);
        // The unnamed entry has no symbol to look up; its second string only labels the trace.
        if (expected[i].first.empty()) {
            EXPECT_EQ(e.kind, ElementKind::Shape); // the body: skin, leotard and shoes
            continue;
        }
        ASSERT_EQ(e.kind, ElementKind::Clip);
        EXPECT_EQ(e.symbol->name, expected[i].second);
        EXPECT_EQ(e.transform, ElementTransform{});
        // The hand holding bag 15 waits hidden: only the bag layer shows it.
        EXPECT_EQ(e.visible, e.name != "bhand");
    }
    Rect r = boundsOn("Doll", 1);
    // The doll's middle may lie up to 10 units either side of x 0, and her feet between y 538 and
    // 558.
    EXPECT_NEAR(r.x + r.width / 2, 0, 10);
    EXPECT_GE(r.y, 0);
    EXPECT_NEAR(r.bottom(), 548, 10);
}

// Hairstyle 10 alone holds the ribbon `hair`, one placement on its frame, whose 12 frames follow the dresses.
TEST_F(DollArtTest, OnlyHairstyleTenHoldsTheRibbonThatFollowsTheDress) {
    const Symbol* hair = library->find("DollHair");
    ASSERT_NE(hair, nullptr);
    for (int f = 1; f <= hair->totalFrames; ++f) {
        // Outside frame 10 a null result is the expected answer, so the lookup is optional there.
        const FrameElement* ribbon =
            test::placed(*hair, f, "hair", f == 10 ? Lookup::Required : Lookup::Optional);
        if (f != 10) {
            EXPECT_EQ(ribbon, nullptr) << "frame " << f;
            continue;
        }
        ASSERT_NE(ribbon, nullptr);
        ASSERT_EQ(ribbon->kind, ElementKind::Clip);
        EXPECT_EQ(ribbon->symbol->name, "HairRibbon");
    }
    // The class-free hair of the makeup screen shows the same hairstyles without the ribbon.
    const Symbol* plain = library->find("HairFront");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(test::placed(*plain, 10, "hair", Lookup::Optional), nullptr);
}

// facc1 shows nothing before the first outfit, bag 10's bag on frame 10 and hairstyle 10's lock on every
// other frame the bag layer can leave it on.
TEST_F(DollArtTest, TheFrontLayerShowsBagTenOnItsFrameAndTheHairLockElsewhere) {
    const Symbol* front = library->find("AccessoryFront");
    ASSERT_NE(front, nullptr);
    EXPECT_TRUE(front->elementsOf(1).empty());
    EXPECT_FALSE(boundsOn("AccessoryFront", 10).isEmpty());
    for (int f = 2; f <= 23; ++f) {
        if (f == 10) continue;
        SCOPED_TRACE(f);
        EXPECT_FALSE(boundsOn("AccessoryFront", f).isEmpty());
        // Every frame is held against frame 2, so they all match each other as well.
        EXPECT_TRUE(sameArt(*front, 2, f));
    }
    EXPECT_FALSE(sameArt(*front, 2, 10));
    EXPECT_FALSE(boundsOn("BagHand", 1).isEmpty());
}

TEST_F(DollArtTest, EveryItemLooksDifferentFromTheOthersOfItsPart) {
    for (const Part& part : kParts) {
        if (part.firstItem == 0) continue;
        SCOPED_TRACE(part.symbol);
        const Symbol* symbol = library->find(part.symbol);
        ASSERT_NE(symbol, nullptr);
        std::vector<Rect> bounds;
        for (int f = part.firstItem; f <= part.lastItem; ++f) {
            bounds.push_back(boundsOn(part.symbol, f));
            EXPECT_FALSE(bounds.back().isEmpty()) << "frame " << f << " draws nothing";
        }
        // Each pair is visited once with a < b: 12 items make 66 comparisons, 22 make 231.
        for (int a = part.firstItem; a <= part.lastItem; ++a) {
            for (int b = a + 1; b <= part.lastItem; ++b) {
                // `bounds` starts at index 0 while frames start at firstItem, so with firstItem 1
                // frame 3 is found at index 2.
                bool sameBounds = bounds[size_t(a - part.firstItem)] == bounds[size_t(b - part.firstItem)];
                // Items of equal size are fine as long as their art differs; the element
                // comparison runs only when the bounds match.
                EXPECT_FALSE(sameBounds && sameArt(*symbol, a, b)) << "frames " << a << " and " << b;
            }
        }
    }
}

TEST_F(DollArtTest, TheBagLayerShowsTheAccessoriesArtAndFrame23IsEmpty) {
    const Symbol* accessory = library->find("Accessory");
    const Symbol* bag = library->find("AccessoryBag");
    ASSERT_NE(accessory, nullptr);
    ASSERT_NE(bag, nullptr);
    for (const char* name : {"Accessory", "AccessoryBag"}) {
        EXPECT_TRUE(library->find(name)->elementsOf(23).empty()) << name;
        EXPECT_TRUE(boundsOn(name, 23).isEmpty()) << name;
    }
    // The two sides come from different symbols, so the element lists are compared directly;
    // sameArt only compares frames within one symbol.
    for (int f = 1; f <= 22; ++f) {
        const auto& a = accessory->elementsOf(f);
        const auto& b = bag->elementsOf(f);
        EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end(), sameElement)) << "frame " << f;
    }
}

} // namespace
} // namespace tav
