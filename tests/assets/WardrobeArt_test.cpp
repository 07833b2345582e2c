// The wardrobe's art (assets/clips/wardrobe.json and GameRoot's frame 6) keeps the names, frames and layout
// the wardrobe code relies on: the paged item panel, the page and done buttons, the sparkle and its holder,
// and the dressed doll that stays one object from the wardrobe to the camera screen.
#include "platform/display/Clip.h"
#include "platform/display/Shape.h"
#include "support/ArtLibrary.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace tav {
namespace {

using test::clipOn;
using test::Lookup;
using test::placed;

constexpr int WARDROBE = 6;
constexpr int CAMERA = 7;
constexpr double MIN_CONTROL = 80; // stage pixels a finger needs

struct Page {
    const char* prefix;
    int first;
    int last;
    const char* layer;     ///< the doll's layer symbol whose frames the items show
    const char* backLayer; ///< the layer behind the body showing the same item, if any
};

const Page kPages[] = {
    {"dress", 2, 7, "DressFront", "DressBack"}, {"dress", 8, 12, "DressFront", "DressBack"},
    {"hair", 2, 9, "DollHair", "HairBack"},     {"hair", 10, 12, "DollHair", "HairBack"},
    {"acc", 1, 11, "Accessory", nullptr},       {"acc", 12, 22, "Accessory", nullptr},
};

class WardrobeArtTest : public test::ArtLibraryTest {
  protected:
    void SetUp() override { ASSERT_NE(library->find("GameRoot"), nullptr); }
    static const Symbol& root() { return *library->find("GameRoot"); }

    /// The panel on `page`, inside a fresh background, and the background that holds it.
    static std::shared_ptr<Clip> backgroundOnPage(int page) {
        auto bg = library->create("WardrobeBackground");
        if (auto* panel = bg ? bg->getChildAs<Clip>("panel") : nullptr) panel->gotoAndStop(page);
        return bg;
    }
};

/// Every drawing a symbol shows on frame 1, its clips' drawings included.
void drawingsOf(const Symbol& symbol, std::set<const ShapeContent*>& out, int frame = 1) {
    for (const FrameElement& e : symbol.elementsOf(frame)) {
        if (e.kind == ElementKind::Shape) out.insert(e.shape.get());
        if (e.kind == ElementKind::Clip && e.symbol) drawingsOf(*e.symbol, out);
    }
}

/// The first drawing a doll layer shows on one frame: the item itself (a dress's later drawings redraw the
/// doll's skin over a wide skirt, which an icon leaves out).
const ShapeContent* itemDrawing(const Symbol& layer, int frame) {
    for (const FrameElement& e : layer.elementsOf(frame))
        if (e.kind == ElementKind::Shape) return e.shape.get();
    return nullptr;
}

TEST_F(WardrobeArtTest, TheDollIsOneObjectOnTheWardrobeAndCameraScreensInFrontOfTheBackground) {
    const Symbol* doll = clipOn(root(), WARDROBE, CAMERA, "doll");
    ASSERT_NE(doll, nullptr);
    EXPECT_EQ(doll->name, "Doll");
    const FrameElement* placedDoll = placed(root(), WARDROBE, "doll");
    const FrameElement* bg = placed(root(), WARDROBE, "bg");
    ASSERT_NE(bg, nullptr);
    ASSERT_EQ(bg->kind, ElementKind::Clip);
    EXPECT_EQ(bg->symbol->name, "WardrobeBackground");
    EXPECT_EQ(bg->transform, ElementTransform{});
    EXPECT_LT(bg->depth, placedDoll->depth) << "the background is behind the doll";
    EXPECT_EQ(placed(root(), CAMERA, "bg", Lookup::Optional), nullptr) << "the camera screen has its own";
    for (int f : {5, 8}) {
        if (const FrameElement* other = placed(root(), f, "doll", Lookup::Optional)) {
            EXPECT_NE(other->placementId, placedDoll->placementId)
                << "frame " << f << " has a doll of its own";
        }
    }

    // The sparkles of a choice land on the doll: x 573..586, y 118..321 of `cont`, which sits at the origin.
    const FrameElement* cont = placed(root(), WARDROBE, "cont");
    ASSERT_NE(cont, nullptr);
    ASSERT_EQ(cont->kind, ElementKind::Clip);
    EXPECT_EQ(cont->transform, ElementTransform{});
    EXPECT_GT(cont->depth, placedDoll->depth) << "sparkles show in front of the doll";
    auto made = library->create("Doll");
    const Rect r = made->getBounds(nullptr);
    const ElementTransform& t = placedDoll->transform;
    const Rect onStage{t.x + r.x * t.scaleX, t.y + r.y * t.scaleY, r.width * t.scaleX, r.height * t.scaleY};
    EXPECT_LE(onStage.x, 573);
    EXPECT_GE(onStage.right(), 586);
    EXPECT_LE(onStage.y, 118);
    EXPECT_GE(onStage.bottom(), 321);
    EXPECT_LE(onStage.bottom(), 600) << "her feet stay on the stage";

    // The panel stays left of her.
    auto background = backgroundOnPage(1);
    auto* panel = background->getChildAs<Clip>("panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_LT(panel->getBounds(background.get()).right(), onStage.x);
}

TEST_F(WardrobeArtTest, ThePanelHasSixPagesOfItemsAndAPassingFrameAndStopsOnEach) {
    const Symbol* bg = clipOn(root(), WARDROBE, WARDROBE, "bg");
    ASSERT_NE(bg, nullptr);
    const Symbol* panel = clipOn(*bg, 1, 1, "panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->totalFrames, 7);
    for (int f = 1; f <= 7; ++f)
        EXPECT_TRUE(panel->stopsOn(f)) << "frame " << f;
    std::set<std::string> everyItem;
    for (int page = 1; page <= 6; ++page) {
        const Page& p = kPages[page - 1];
        SCOPED_TRACE("page " + std::to_string(page));
        std::set<std::string> names;
        for (const FrameElement& e : panel->elementsOf(page))
            if (!e.name.empty()) names.insert(e.name);
        std::set<std::string> expected;
        for (int n = p.first; n <= p.last; ++n)
            expected.insert(p.prefix + std::to_string(n));
        EXPECT_EQ(names, expected);
        everyItem.insert(names.begin(), names.end());
    }
    EXPECT_EQ(everyItem.size(), 11u + 11u + 22u);
    for (const FrameElement& e : panel->elementsOf(7))
        EXPECT_TRUE(e.name.empty()) << "frame 7 holds no item, yet has " << e.name;
}

TEST_F(WardrobeArtTest, EveryItemIsBigEnoughToPressAndShowsTheDollsOwnArtOfThatItem) {
    for (int page = 1; page <= 6; ++page) {
        const Page& p = kPages[page - 1];
        auto background = backgroundOnPage(page);
        auto* panel = background->getChildAs<Clip>("panel");
        ASSERT_NE(panel, nullptr);
        const Symbol* layer = library->find(p.layer);
        const Symbol* back = p.backLayer ? library->find(p.backLayer) : nullptr;
        ASSERT_NE(layer, nullptr);
        for (int n = p.first; n <= p.last; ++n) {
            const std::string name = p.prefix + std::to_string(n);
            SCOPED_TRACE(name);
            auto* item = panel->getChildAs<Clip>(name);
            ASSERT_NE(item, nullptr);
            const Rect r = item->getBounds(background.get());
            EXPECT_GE(r.width, MIN_CONTROL);
            EXPECT_GE(r.height, MIN_CONTROL);
            EXPECT_GE(r.x, 0);
            EXPECT_GE(r.y, 0);
            EXPECT_LE(r.bottom(), 600);

            std::set<const ShapeContent*> icon;
            drawingsOf(*placed(*library->find("WardrobePanel"), page, name)->symbol, icon);
            const ShapeContent* drawn = itemDrawing(*layer, n);
            ASSERT_NE(drawn, nullptr);
            EXPECT_TRUE(icon.count(drawn))
                << "the icon does not show the doll's " << p.layer << " frame " << n;
            if (const ShapeContent* behind = back ? itemDrawing(*back, n) : nullptr) {
                EXPECT_TRUE(icon.count(behind)) << "the icon lacks the part behind the doll, " << p.backLayer;
            }
        }
    }
}

TEST_F(WardrobeArtTest, PageAndDoneButtonsAreBigEnoughToPress) {
    for (const char* name : {"next1", "next2", "done"}) {
        SCOPED_TRACE(name);
        const Symbol* button = clipOn(root(), WARDROBE, WARDROBE, name);
        ASSERT_NE(button, nullptr);
        const Rect r = library->create(button->name)->getBounds(nullptr);
        EXPECT_GE(r.width, MIN_CONTROL);
        EXPECT_GE(r.height, MIN_CONTROL);
        const FrameElement* e = placed(root(), WARDROBE, name);
        EXPECT_GE(e->transform.x + r.x, 0);
        EXPECT_LE(e->transform.x + r.right(), 800);
        EXPECT_LE(e->transform.y + r.bottom(), 600);
    }
}

TEST_F(WardrobeArtTest, TheSparklePlaysOnceAndStopsOnAnEmptyFrame) {
    const Symbol* glitr = library->find("Glitr");
    ASSERT_NE(glitr, nullptr);
    EXPECT_TRUE(glitr->className.empty());
    ASSERT_GT(glitr->totalFrames, 8);
    EXPECT_EQ(glitr->stopFrames, std::vector<int>{glitr->totalFrames}) << "it plays by itself, once";
    EXPECT_TRUE(glitr->elementsOf(glitr->totalFrames).empty());
    auto sparkle = library->create("Glitr");
    EXPECT_FALSE(sparkle->getBounds(nullptr).isEmpty()) << "its first frame shows the sparkle";
}

} // namespace
} // namespace tav
