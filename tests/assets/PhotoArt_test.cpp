// The camera screen's and the show page's art (assets/clips/photo.json with the root in shell.json) keeps
// the names, classes, frames and sizes the photo code relies on, and leaves room for the doll.
#include "platform/display/Clip.h"
#include "support/ArtLibrary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tav {
namespace {

using test::clipOn;
using test::placed;

// Checks the camera screen and the show page by comparing the root's stored placements with what a
// live root clip shows when it stands on the same frame. Placement data answers questions of name,
// depth, visibility and symbol; the live clip gives stage positions for size, overlap and hit
// checks. The show page nests its doll one level deeper than the wardrobe does, so its tests walk
// down through several children that are all named `doll`. Each test builds its own root clip and
// leaves nothing behind for the next.
constexpr const char* ROOT = "GameRoot";
constexpr int CAMERA_FRAME = 7;
constexpr int SHOW_FRAME = 8;
// The visible area that `inside` is given when a control must lie fully on screen.
const Rect STAGE{0, 0, 800, 600};

class PhotoArtTest : public test::ArtLibraryTest {
  protected:
    static const Symbol& root() {
        const Symbol* s = library->find(ROOT);
        EXPECT_NE(s, nullptr);
        // Stands in for a missing root, so that the failure is reported without a null
        // dereference; static because a reference to it is returned.
        static const Symbol none;
        return s ? *s : none;
    }
    /// The root as a plain clip standing on `frame`, with everything that frame builds.
    static std::shared_ptr<Clip> rootOn(int frame) {
        auto clip = library->create(ROOT);
        clip->gotoAndStop(frame);
        return clip;
    }
    /// The stage bounds of the root's child `name` on the root clip `r`.
    static Rect boundsOf(const Clip& r, const char* name) {
        // Looks among the root's own children. The root clip has no parent, so bounds measured in
        // its space are stage positions.
        const DisplayObject* child = r.getChildByName(name);
        EXPECT_NE(child, nullptr) << name;
        return child ? child->getBounds(&r) : Rect{};
    }
    // Both sides must reach `least`, so a long but thin control fails.
    static void expectControlSize(const Rect& r, double least, const std::string& what) {
        EXPECT_GE(r.width, least) << what;
        EXPECT_GE(r.height, least) << what;
    }
};

// Touching edges count as inside: a box that fills the stage exactly passes.
bool inside(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

TEST_F(PhotoArtTest, CameraScreenPlacesItsClipsWithTheNextButtonHidden) {
    const std::vector<std::string> shown = {"tick1",  "tick2", "tick3",         "tick4", "tick5",
                                            "camdrg", "kht",   "camindication", "cflash"};
    for (const std::string& name : shown) {
        const FrameElement* e = placed(root(), CAMERA_FRAME, name);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->kind, ElementKind::Clip) << name;
        EXPECT_TRUE(e->visible) << name;
    }
    const FrameElement* next = placed(root(), CAMERA_FRAME, "next2");
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->visible) << "offered only once the flash has ended";

    // The hidden state is checked again on the live clip, to show that the placement's flag
    // reaches the object built from it.
    auto r = rootOn(CAMERA_FRAME);
    ASSERT_NE(r->getChildByName("next2"), nullptr);
    EXPECT_FALSE(r->getChildByName("next2")->visible());
    // The size is measured while the button is hidden, because it has to be large enough once it
    // is shown.
    expectControlSize(boundsOf(*r, "next2"), 80, "next2");
    expectControlSize(boundsOf(*r, "camdrg"), 80, "camdrg");
}

TEST_F(PhotoArtTest, ViewfinderTakesPressesAllOverWithItsReferencePointAtTheCentre) {
    const FrameElement* e = placed(root(), CAMERA_FRAME, "camdrg");
    ASSERT_NE(e, nullptr);
    auto finder = library->create(e->symbol->name);
    Rect b = finder->getBounds(nullptr);
    // The middle may be off the origin by up to 1 unit. Placing the clip at a point therefore
    // centres the viewfinder there.
    EXPECT_NEAR(b.x + b.width / 2, 0, 1);
    EXPECT_NEAR(b.y + b.height / 2, 0, 1);
    // Nine probes at 10, 50 and 90 percent of each side. They test the exact shape, so a finder
    // drawn as a mere outline would fail at its middle.
    for (double fx : {0.1, 0.5, 0.9})
        for (double fy : {0.1, 0.5, 0.9})
            EXPECT_TRUE(finder->hitTestPoint(b.x + b.width * fx, b.y + b.height * fy, true))
                << "a press at " << fx << ", " << fy << " of the viewfinder misses it";
}

TEST_F(PhotoArtTest, FlashIsIdleOnFrameOneAndCoversTheStageWhileItFades) {
    const FrameElement* e = placed(root(), CAMERA_FRAME, "cflash");
    ASSERT_NE(e, nullptr);
    const Symbol& flash = *e->symbol;
    EXPECT_EQ(flash.className, "FlashLight");
    EXPECT_EQ(flash.totalFrames, 20);
    // Frame 1 is the only stop, so once the flash has been sent past it, it plays through to frame
    // 20 without halting.
    EXPECT_EQ(flash.stopFrames, std::vector<int>{1});
    EXPECT_TRUE(flash.elementsOf(1).empty()) << "idle: nothing to see, nothing to press";
    for (const FrameElement& other : root().elementsOf(CAMERA_FRAME)) {
        // The flash is recognised by its address in the element list, so every other element is
        // compared, including unnamed ones.
        if (&other != e) {
            EXPECT_LT(other.depth, e->depth) << other.name << " lies in front of the flash";
        }
    }
    auto clip = library->create(flash.name);
    // Starts above full opacity so that frame 2 passes its first comparison. Later frames may
    // repeat the alpha before them but not exceed it.
    double before = 2;
    for (int f = 2; f <= 20; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        clip->gotoAndStop(f);
        // Asserted first because the fill is then read with front().
        ASSERT_EQ(flash.elementsOf(f).size(), 1u) << "one full-stage fill per frame";
        const FrameElement& white = flash.elementsOf(f).front();
        Rect b = clip->getBounds(nullptr);
        // Adding the placement turns the clip's edges into stage edges. A flash placed at 400,
        // 300, for example, would have to reach from -400 to 400 across and from -300 to 300 down.
        EXPECT_LE(b.x + e->transform.x, 0);
        EXPECT_LE(b.y + e->transform.y, 0);
        EXPECT_GE(b.right() + e->transform.x, 800);
        EXPECT_GE(b.bottom() + e->transform.y, 600);
        EXPECT_LE(white.transform.alpha, before) << "the flash only fades";
        before = white.transform.alpha;
    }
    EXPECT_DOUBLE_EQ(flash.elementsOf(2).front().transform.alpha, 1);
    EXPECT_LT(flash.elementsOf(20).front().transform.alpha, 0.05) << "faded out by the last frame";
}

TEST_F(PhotoArtTest, CameraScreenLeavesTheDollFree) {
    // The wardrobe's doll stands around x 580; only the viewfinder and the flash may pass over her.
    auto r = rootOn(CAMERA_FRAME);
    for (const char* name : {"tick1", "tick2", "tick3", "tick4", "tick5", "kht", "camindication", "next2"}) {
        Rect b = boundsOf(*r, name);
        // Ending at 440 leaves 140 units between these clips and the doll's middle at 580.
        EXPECT_LE(b.right(), 440) << name;
        EXPECT_TRUE(inside(STAGE, b)) << name;
    }
    // Only neighbours are compared: 1 with 2, up to 4 with 5.
    for (int i = 1; i < 5; ++i)
        EXPECT_FALSE(boundsOf(*r, ("tick" + std::to_string(i)).c_str())
                         .intersects(boundsOf(*r, ("tick" + std::to_string(i + 1)).c_str())))
            << "ticks " << i << " and " << i + 1 << " overlap";
}

TEST_F(PhotoArtTest, ShowDollHoldsTheDressedDollBetweenTwoLargeArrows) {
    // Three clips named `doll` lie inside one another here: the show page's holder with the
    // arrows, the dressed doll, and her face, which holds `tat`.
    const Symbol* show = clipOn(root(), SHOW_FRAME, SHOW_FRAME, "doll");
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->name, "ShowDoll");
    const Symbol* doll = clipOn(*show, 1, 1, "doll");
    ASSERT_NE(doll, nullptr);
    EXPECT_EQ(doll->name, "Doll");
    const Symbol* face = clipOn(*doll, 1, 1, "doll");
    ASSERT_NE(face, nullptr);
    EXPECT_NE(clipOn(*face, 1, 1, "tat"), nullptr);

    auto r = rootOn(SHOW_FRAME);
    const auto* display = r->getChildByName("doll");
    ASSERT_NE(display, nullptr);
    const auto* container = display->asContainer();
    ASSERT_NE(container, nullptr);
    Rect dollBounds = container->getChildByName("doll")->getBounds(r.get());
    for (const char* name : {"next1", "next2"}) {
        const DisplayObject* arrow = container->getChildByName(name);
        ASSERT_NE(arrow, nullptr) << name;
        Rect b = arrow->getBounds(r.get());
        expectControlSize(b, 80, name);
        EXPECT_TRUE(inside(STAGE, b)) << name;
    }
    // The arrows are held to the doll's centre line, not her edges, so they may reach over her
    // sides but not change places.
    EXPECT_LT(container->getChildByName("next1")->getBounds(r.get()).right(),
              dollBounds.x + dollBounds.width / 2);
    EXPECT_GT(container->getChildByName("next2")->getBounds(r.get()).x, dollBounds.x + dollBounds.width / 2);
}

TEST_F(PhotoArtTest, ShowDollWearsTheWardrobeDollsLayersAndMakeup) {
    // The show page dresses and makes up its doll one level deeper than the wardrobe: doll.doll.<layer> and
    // doll.doll.doll.tat.<makeup layer>.
    const Symbol* wardrobe = clipOn(root(), 6, 6, "doll");
    const Symbol* show = clipOn(root(), SHOW_FRAME, SHOW_FRAME, "doll");
    ASSERT_NE(show, nullptr);
    // Compares symbol addresses, so a copy with identical art would not pass.
    EXPECT_EQ(clipOn(*show, 1, 1, "doll"), wardrobe) << "the same doll as the wardrobe's";

    auto r = rootOn(SHOW_FRAME);
    // A null parent, or one that is no container, gives null, so lookups can be nested and only
    // the final result needs a check.
    auto child = [](const DisplayObject* parent, const char* name) -> const DisplayObject* {
        const Container* c = parent ? parent->asContainer() : nullptr;
        return c ? c->getChildByName(name) : nullptr;
    };
    const DisplayObject* doll = child(child(r.get(), "doll"), "doll");
    ASSERT_NE(doll, nullptr);
    const std::pair<const char*, int> layers[] = {{"dress", 12}, {"dress1", 12}, {"hair", 12}, {"bhair", 12},
                                                  {"acc", 23},   {"acc1", 23},   {"acc2", 23}, {"acc3", 23}};
    for (const auto& [name, frames] : layers) {
        // The cast gives null both for a missing layer and for one that is not a Clip, so one
        // assertion covers both.
        const Clip* layer = dynamic_cast<const Clip*>(child(doll, name));
        ASSERT_NE(layer, nullptr) << name;
        EXPECT_EQ(layer->totalFrames(), frames) << name;
    }
    const DisplayObject* tat = child(child(doll, "doll"), "tat");
    ASSERT_NE(tat, nullptr);
    for (const char* name : {"eshade", "elash1", "lips", "elsh1", "ebrow1"})
        EXPECT_NE(child(child(tat, name), "lpmsk"), nullptr) << name << " has its mask group";
    for (const char* cheek : {"r1", "r2"})
        EXPECT_NE(child(child(tat, "rouge"), cheek), nullptr) << cheek;
}

TEST_F(PhotoArtTest, ShowPageControlsAndPromotionsAreLargeSeparateAndOnStage) {
    struct Control {
        const char* name;
        const char* symbol; ///< the clip's symbol, or null for any
        double least;       ///< the smaller side, at least
    };
    const Control controls[] = {
        {"replay", nullptr, 80},    {"saveBtn", nullptr, 80},   {"more_btn", "MoreGames", 64},
        {"facbtn", "FaceBook", 64}, {"t1", "ThumbPanel3", 80},  {"t2", "ThumbPanel6", 80},
        {"t3", "ThumbPanel9", 80},  {"t4", "ThumbPanel12", 80},
    };
    auto r = rootOn(SHOW_FRAME);
    // Collects every box under its name for the overlap check at the end.
    std::vector<std::pair<std::string, Rect>> seen;
    for (const Control& c : controls) {
        SCOPED_TRACE(c.name);
        const FrameElement* e = placed(root(), SHOW_FRAME, c.name);
        ASSERT_NE(e, nullptr);
        ASSERT_EQ(e->kind, ElementKind::Clip);
        if (c.symbol) {
            EXPECT_EQ(e->symbol->name, c.symbol);
        }
        Rect b = boundsOf(*r, c.name);
        expectControlSize(b, c.least, c.name);
        EXPECT_TRUE(inside(STAGE, b));
        seen.emplace_back(c.name, b);
    }
    // The thumbnails alternate in pairs: t1 and t3 at one side, t2 and t4 at the other.
    EXPECT_LT(boundsOf(*r, "t1").right(), 400);
    EXPECT_LT(boundsOf(*r, "t3").right(), 400);
    EXPECT_GT(boundsOf(*r, "t2").x, 400);
    EXPECT_GT(boundsOf(*r, "t4").x, 400);
    // Controls shown together do not overlap (t1 and t3 share a place, as do t2 and t4).
    auto display = r->getChildByName("doll")->asContainer();
    // The arrows sit inside the show page's `doll`, not on the root, so boundsOf cannot find them;
    // measuring against the root clip still gives stage positions.
    for (const char* arrow : {"next1", "next2"})
        seen.emplace_back(arrow, display->getChildByName(arrow)->getBounds(r.get()));
    seen.emplace_back("mute_btn", boundsOf(*r, "mute_btn"));
    // Starting j after i visits each pair once: 11 boxes make 55 pairs, and 53 are tested after
    // the two exceptions.
    for (std::size_t i = 0; i < seen.size(); ++i)
        for (std::size_t j = i + 1; j < seen.size(); ++j) {
            // The names are joined in the order they were collected, so the exceptions rely on t1
            // coming before t3 and t2 before t4 in the table above.
            auto pair = seen[i].first + seen[j].first;
            if (pair == "t1t3" || pair == "t2t4") continue;
            EXPECT_FALSE(seen[i].second.intersects(seen[j].second))
                << seen[i].first << " and " << seen[j].first;
        }
}

TEST_F(PhotoArtTest, MuteButtonIsACornerButtonOnEveryScreen) {
    // Frame 1 of the root is not among the screens checked.
    for (int frame = 2; frame <= 8; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        auto r = rootOn(frame);
        Rect b = boundsOf(*r, "mute_btn");
        expectControlSize(b, 64, "mute_btn");
        EXPECT_TRUE(inside(STAGE, b));
    }
}

} // namespace
} // namespace tav
