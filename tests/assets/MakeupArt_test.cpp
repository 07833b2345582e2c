// The makeup art (assets/clips/makeup.json and the face in doll.json) keeps what the makeup code relies on:
// the face's six layers with their frames, pieces, outlines and guides; the pieces' layout rules; and the
// makeup screen's controls with their names, frames and sizes.
#include "platform/display/Clip.h"
#include "support/ArtLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tav {
namespace {

using test::clipOn;
using test::Lookup;
using test::placed;

// Checks the makeup art both as stored symbol data (names, frames, depths, placements) and as live
// clips whose pieces are moved and hit-tested to see what covers what. The kMaskedLayers table
// describes the five layers built from mask and hit pieces and drives most of the loops; rouge,
// the sixth layer, is tested apart because it works with two cheeks that start invisible. In the
// layer symbols frame 1 is the bare state and the colours start at frame 2, which is why many
// loops begin there. Clips are created anew for each layer or brush, so moving their pieces
// affects no other check.
constexpr const char* ROOT = "GameRoot";
constexpr int MAKEUP_FRAME = 5;
constexpr int WARDROBE_FRAME = 6;

class MakeupArtTest : public test::ArtLibraryTest {
  protected:
    static const Symbol& symbol(std::string_view name) {
        const Symbol* s = library->find(name);
        EXPECT_NE(s, nullptr) << name;
        // A missing symbol records a failure and yields this empty one, so callers can go on
        // without a null check. It is static because the function returns a reference.
        static const Symbol none;
        return s ? *s : none;
    }
    /// The size of an instance of the element's clip as the element places it (its scale applied).
    static std::pair<double, double> placedSize(const FrameElement& e) {
        // The element must be a clip, since its symbol is dereferenced without a check.
        auto c = library->create(e.symbol->name);
        Rect r = c->getBounds(nullptr);
        return {r.width * e.transform.scaleX, r.height * e.transform.scaleY};
    }
};

// One row per layer of `tat` that is uncovered piece by piece. `instance` is the name inside
// `tat`, `symbol` the name in the library.
struct MaskedLayer {
    const char* instance;
    const char* symbol;
    // Counts the bare frame too, so 9 frames mean 8 colours.
    int frames;
    // The x, within the mask group, at which a piece must lie clear of the picture.
    double parkedX;
    // Outline clips that have to be present on every frame, the bare one included.
    std::vector<const char*> outlines;
    // Whether the layer carries the guide `el` on its colour frames.
    bool guide;
};

const MaskedLayer kMaskedLayers[] = {
    {"eshade", "eyeshadow", 9, -100, {"ou1", "ou2"}, false},
    {"elash1", "meyelays", 7, -100, {"ou1", "ou2"}, true},
    {"lips", "mlips", 7, -50, {"ou"}, false},
    {"elsh1", "eyeline", 7, -30, {"eou1", "eou2"}, false},
    {"ebrow1", "meyebrow", 5, -50, {"ou1", "ou2"}, true},
};

// Points on the drawn shape of `object` (its own bounds sampled every `step`), in `space`'s coordinates.
std::vector<Point> pointsOn(const DisplayObject& object, const DisplayObject& space, double step) {
    // Both edges are sampled, so a box of 10 by 4 at step 0.5 gives 21 by 9, or 189, probes, of
    // which only those that hit the drawn shape are kept. `step` must be above zero or the loops
    // would not end.
    std::vector<Point> out;
    Rect r = object.getBounds(&space);
    for (double y = r.y; y <= r.bottom(); y += step)
        for (double x = r.x; x <= r.right(); x += step)
            if (object.hitTestPoint(x, y, true)) out.push_back({x, y});
    return out;
}

// The fill of a placed shape's first filled drawing: the colour a makeup picture is in.
const Paint& mainPaint(const FrameElement& e) {
    // Returned for an element without a shape or without a painted fill. Two such pictures compare
    // equal, so they fail the callers' check for repeated colours.
    static const Paint none;
    if (!e.shape) return none;
    for (const ShapeGraphic& g : e.shape->graphics)
        if (isPainted(g.fill)) return g.fill;
    return none;
}

bool anyChildOn(const Container& group, Point p) {
    // Each child is tested by itself with the exact shape, not its box. An empty group hits
    // nothing.
    return std::any_of(group.children().begin(), group.children().end(),
                       [&](const auto& c) { return c->hitTestPoint(p.x, p.y, true); });
}

TEST_F(MakeupArtTest, TheFaceHoldsTheSixLayersInTat) {
    const Symbol& face = symbol("DollFace");
    EXPECT_EQ(face.totalFrames, 1);
    const Symbol* tat = clipOn(face, 1, 1, "tat");
    ASSERT_NE(tat, nullptr);
    // Rouge has no row in the table, so it is added by hand; with the five masked layers that
    // makes six.
    std::vector<std::pair<std::string, int>> layers = {{"rouge", 7}};
    for (const MaskedLayer& l : kMaskedLayers)
        layers.emplace_back(l.instance, l.frames);
    for (const auto& [instance, frames] : layers) {
        SCOPED_TRACE(instance);
        const Symbol* layer = clipOn(*tat, 1, 1, instance);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->totalFrames, frames);
        EXPECT_EQ(layer->className, layer->name) << "the layer's class is named after its symbol";
        EXPECT_TRUE(layer->stopFrames.empty()) << "its class stops it";
    }
    // The loop above has already asserted that these lookups succeed, so the results can be
    // dereferenced.
    EXPECT_EQ(clipOn(*tat, 1, 1, "rouge")->name, "mblush");
    for (const MaskedLayer& l : kMaskedLayers)
        EXPECT_EQ(clipOn(*tat, 1, 1, l.instance)->name, l.symbol);
}

TEST_F(MakeupArtTest, MaskedLayersKeepTheirPartsAcrossFramesAndDrawEachColourApart) {
    for (const MaskedLayer& l : kMaskedLayers) {
        SCOPED_TRACE(l.symbol);
        const Symbol& s = symbol(l.symbol);
        // Every masked layer needs these two groups; its own outlines are added to the list.
        std::vector<const char*> kept = {"lpmsk", "htarea"};
        kept.insert(kept.end(), l.outlines.begin(), l.outlines.end());
        for (const char* name : kept)
            EXPECT_NE(clipOn(s, 1, l.frames, name), nullptr) << name;
        // Nothing hides the guide on a bare face, so it comes with the colour frames.
        EXPECT_EQ(placed(s, 1, "el", Lookup::Optional), nullptr);
        if (l.guide) {
            EXPECT_NE(clipOn(s, 2, l.frames, "el"), nullptr);
        }
        // Works in both directions: a layer marked with a guide must have it on frame 2, and one
        // marked without must not.
        EXPECT_EQ(placed(s, 2, "el", Lookup::Optional) != nullptr, l.guide);
        EXPECT_EQ(placed(s, 1, "lp", Lookup::Optional), nullptr) << "frame 1 is bare";
        std::vector<Paint> pictures;
        for (int f = 2; f <= l.frames; ++f) {
            const FrameElement* lp = placed(s, f, "lp");
            ASSERT_NE(lp, nullptr);
            ASSERT_EQ(lp->kind, ElementKind::Shape);
            const Paint& paint = mainPaint(*lp);
            // The colour is counted before it is added, or it would match itself. Checking against
            // all earlier frames finds a repeat between any two of them.
            EXPECT_EQ(std::count(pictures.begin(), pictures.end(), paint), 0)
                << "frame " << f << " repeats a colour";
            pictures.push_back(paint);
        }
    }
}

TEST_F(MakeupArtTest, MaskAndHitPiecesMeetTheLayoutRules) {
    for (const MaskedLayer& l : kMaskedLayers) {
        SCOPED_TRACE(l.symbol);
        auto layer = library->create(l.symbol);
        // Frame 1 holds no picture, so a colour frame is needed to measure `lp`.
        layer->gotoAndStop(l.frames);
        auto* lp = layer->getChildByName("lp");
        auto* mask = layer->getChildAs<Container>("lpmsk");
        auto* hits = layer->getChildAs<Container>("htarea");
        ASSERT_TRUE(lp && mask && hits);
        // With equal matrices, x and y mean the same place in both groups, which lets the steps
        // below compare and copy positions between them directly.
        EXPECT_EQ(mask->matrix(), hits->matrix()) << "lpmsk and htarea share one origin";
        ASSERT_GT(hits->numChildren(), 0);
        // Mask and hit pieces are paired by index, so the counts have to agree before the loops.
        ASSERT_EQ(mask->numChildren(), hits->numChildren());

        Rect picture = lp->getBounds(layer.get());
        for (int i = 0; i < mask->numChildren(); ++i) {
            DisplayObject& m = *mask->getChildAt(i);
            EXPECT_EQ(m.y(), hits->getChildAt(i)->y()) << "piece " << i;
            // Parking changes only x; y already has to match the hit piece, so moving a piece
            // sideways is enough to bring it into place.
            m.setX(l.parkedX);
            EXPECT_FALSE(m.getBounds(layer.get()).intersects(picture))
                << "parked piece " << i << " covers lp";
        }
        // Puts each mask piece over its hit piece, which is the state after the whole layer has
        // been rubbed. This must follow the parking loop, which leaves every piece at parkedX and
        // the picture uncovered.
        for (int i = 0; i < mask->numChildren(); ++i)
            mask->getChildAt(i)->setX(hits->getChildAt(i)->x());
        // Misses are counted and reported once, so a gap gives one number instead of a failure for
        // each sampled point.
        int uncovered = 0, unmarked = 0;
        for (Point p : pointsOn(*lp, *layer, 0.5)) {
            uncovered += !anyChildOn(*mask, p);
            unmarked += !anyChildOn(*hits, p);
        }
        EXPECT_EQ(uncovered, 0) << "every part of lp shows once all pieces are in place";
        EXPECT_EQ(unmarked, 0) << "every part of lp lies under a hit piece, so rubbing anywhere on it counts";
        // Layers without a guide skip this step. The guide is sampled at half the step used for
        // the picture.
        if (auto* guide = layer->getChildByName("el")) {
            int outside = 0;
            for (Point p : pointsOn(*guide, *layer, 0.25))
                outside += !lp->hitTestPoint(p.x, p.y, true);
            EXPECT_EQ(outside, 0)
                << "the finished picture hides the guide, so a replayed face looks the same";
        }
    }
}

TEST_F(MakeupArtTest, HitPiecesAreEasyToFindOnTheMakeupScreen) {
    const FrameElement* face = placed(symbol(ROOT), MAKEUP_FRAME, "doll");
    ASSERT_NE(face, nullptr);
    // Piece sizes are measured inside the layer and multiplied by this to get screen sizes. At a
    // scale of 2, for example, a piece would need to be 14 wide and 24 high in the art.
    const double scale = face->transform.scaleX;
    for (const MaskedLayer& l : kMaskedLayers) {
        SCOPED_TRACE(l.symbol);
        auto layer = library->create(l.symbol);
        layer->gotoAndStop(2);
        auto* hits = layer->getChildAs<Container>("htarea");
        ASSERT_NE(hits, nullptr);
        for (int i = 0; i < hits->numChildren(); ++i) {
            Rect r = hits->getChildAt(i)->getBounds(layer.get());
            // Neighbouring strips overlap, so a finger moving up to a strip's width between two reported
            // positions lands on every strip it passes: 28 px a move is a brisk stroke.
            EXPECT_GE(r.width * scale, 28) << "piece " << i;
            EXPECT_GE(r.height * scale, 48) << "piece " << i;
        }
    }
}

TEST_F(MakeupArtTest, RougeHasTwoCheeksInEveryColourWithTheirOutlines) {
    const Symbol& rouge = symbol("mblush");
    // The cheek outlines have to be there on the bare frame as well, unlike the cheeks.
    for (const char* name : {"ro1", "ro2"})
        EXPECT_NE(clipOn(rouge, 1, 7, name), nullptr) << name;
    for (const char* cheek : {"r1", "r2"}) {
        // The list starts anew for each cheek, so both cheeks can share a colour on one frame
        // while neither repeats its own.
        std::vector<Paint> colours;
        for (int f = 2; f <= 7; ++f) {
            const FrameElement* e = placed(rouge, f, cheek);
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->transform.alpha, 0) << cheek << " on frame " << f << " starts invisible";
            const Paint& paint = mainPaint(*e);
            EXPECT_EQ(std::count(colours.begin(), colours.end(), paint), 0)
                << "frame " << f << " repeats a colour";
            colours.push_back(paint);
        }
    }
}

TEST_F(MakeupArtTest, TheMakeupScreenPlacesEveryControlTheCodeNames) {
    const Symbol& root = symbol(ROOT);
    const Symbol* face = clipOn(root, MAKEUP_FRAME, MAKEUP_FRAME, "doll");
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->name, "DollFace") << "the makeup face is the doll's own";
    for (int i = 1; i <= 6; ++i) {
        const Symbol* thumb = clipOn(root, MAKEUP_FRAME, MAKEUP_FRAME, "facc" + std::to_string(i));
        ASSERT_NE(thumb, nullptr);
        EXPECT_EQ(thumb->totalFrames, 2);
        // The stop on frame 1 keeps a thumbnail from playing on to its second frame by itself.
        EXPECT_TRUE(thumb->stopsOn(1));
    }
    for (const char* name : {"ipn", "rstbtn", "hnt", "nxtfbtn", "logo_mc", "morbtn"})
        EXPECT_NE(clipOn(root, MAKEUP_FRAME, MAKEUP_FRAME, name), nullptr) << name;
    const FrameElement* panel = placed(root, MAKEUP_FRAME, "ipn");
    ASSERT_NE(panel, nullptr);
    EXPECT_GT(panel->transform.x, 0) << "the chosen tool's glow needs the panel at x > 0";
    // The root's reset button stands in for the panel's own until the panel shows.
    const FrameElement* standIn = placed(root, MAKEUP_FRAME, "rstbtn");
    const FrameElement* own = placed(*panel->symbol, 1, "rstbtn");
    ASSERT_TRUE(standIn && own);
    EXPECT_EQ(standIn->transform.x, panel->transform.x + own->transform.x);
    EXPECT_EQ(standIn->transform.y, panel->transform.y + own->transform.y);
}

TEST_F(MakeupArtTest, ThePanelHasOnePageOfColourItemsPerTool) {
    const Symbol* panel = clipOn(symbol(ROOT), MAKEUP_FRAME, MAKEUP_FRAME, "ipn");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->totalFrames, 7) << "six tools' pages and one to wait on before a tool is chosen";
    EXPECT_NE(clipOn(*panel, 1, 7, "rstbtn"), nullptr) << "the panel's reset is on every page";
    EXPECT_TRUE(panel->stopsOn(7));
    // The waiting page can hold shapes, but its only clip can be the reset button, so there is no
    // colour to pick.
    for (const FrameElement& e : panel->elementsOf(7))
        EXPECT_TRUE(e.kind != ElementKind::Clip || e.name == "rstbtn") << e.name << " on the waiting page";
    // Entry 0 belongs to page 1. The number is the last item's suffix and matches the frame count
    // of the layer that the tool colours.
    const std::pair<std::string, int> pages[] = {{"eshad", 9}, {"elash", 7}, {"rouge", 7},
                                                 {"slips", 7}, {"elin", 7},  {"ebro", 5}};
    for (int page = 1; page <= 6; ++page) {
        const auto& [prefix, last] = pages[page - 1];
        SCOPED_TRACE(prefix);
        EXPECT_TRUE(panel->stopsOn(page));
        std::vector<std::string> items;
        for (const FrameElement& e : panel->elementsOf(page))
            if (e.kind == ElementKind::Clip && e.name != "rstbtn") items.push_back(e.name);
        std::vector<std::string> expected;
        // Items are numbered from 2 because a layer's frame 1 is bare; `ebro` with 5 gives ebro2
        // to ebro5.
        for (int n = 2; n <= last; ++n)
            expected.push_back(prefix + std::to_string(n));
        // Comparing whole vectors also fixes the order of the items and rules out extra clips on
        // the page.
        EXPECT_EQ(items, expected);
    }
}

TEST_F(MakeupArtTest, EveryControlIsBigEnoughForAFinger) {
    const Symbol& root = symbol(ROOT);
    // Placements are gathered first and checked for null in the measuring loop, so a control that
    // is missing fails there before it is used.
    std::vector<const FrameElement*> controls;
    for (const char* name :
         {"facc1", "facc2", "facc3", "facc4", "facc5", "facc6", "rstbtn", "nxtfbtn", "morbtn"})
        controls.push_back(placed(root, MAKEUP_FRAME, name));
    const Symbol* panel = clipOn(root, MAKEUP_FRAME, MAKEUP_FRAME, "ipn");
    ASSERT_NE(panel, nullptr);
    for (int page = 1; page <= 6; ++page)
        for (const FrameElement& e : panel->elementsOf(page))
            if (e.kind == ElementKind::Clip) controls.push_back(&e);
    for (const FrameElement* e : controls) {
        ASSERT_NE(e, nullptr);
        // Only the element's own scale is applied, so panel items are measured in the panel's
        // units.
        auto [w, h] = placedSize(*e);
        EXPECT_GE(w, 80) << e->name;
        EXPECT_GE(h, 80) << e->name;
    }
    const FrameElement* logo = placed(root, MAKEUP_FRAME, "logo_mc"); // a small corner control
    ASSERT_NE(logo, nullptr);
    auto [w, h] = placedSize(*logo);
    EXPECT_GE(std::min(w, h), 64);
}

TEST_F(MakeupArtTest, BrushesWaitOffStageAboveEverythingWithTheirTipOnTheOrigin) {
    const Symbol& root = symbol(ROOT);
    const std::pair<const char*, int> brushes[] = {{"brush1", 1}, {"brush2", 7}, {"brush3", 1},
                                                   {"brush4", 7}, {"brush5", 1}, {"brush6", 5}};
    // Holds the greatest depth among the listed controls; a brush above it is above each of them.
    int frontmostControl = 0;
    for (const char* name : {"doll", "ipn", "facc1", "facc6", "nxtfbtn", "hnt", "logo_mc", "morbtn"})
        if (const FrameElement* e = placed(root, MAKEUP_FRAME, name))
            frontmostControl = std::max(frontmostControl, e->depth);
    for (const auto& [name, frames] : brushes) {
        SCOPED_TRACE(name);
        const FrameElement* e = placed(root, MAKEUP_FRAME, name);
        ASSERT_NE(e, nullptr);
        ASSERT_EQ(e->kind, ElementKind::Clip);
        EXPECT_EQ(e->symbol->className, "MakeupBrush");
        EXPECT_EQ(e->symbol->totalFrames, frames);
        EXPECT_GT(e->depth, frontmostControl) << "a carried brush passes over every control";
        auto brush = library->create(e->symbol->name);
        // The brush's own right edge is shifted by its placement: one that reaches 40 to the right
        // needs an x below -40.
        EXPECT_LT(e->transform.x + brush->getBounds(nullptr).right(), 0) << "out of reach until picked up";
        for (int f = 1; f <= frames; ++f) {
            brush->gotoAndStop(f);
            // With the tip on the origin, moving the clip to a point puts the tip on that point,
            // whatever colour the brush carries.
            EXPECT_TRUE(brush->hitTestPoint(0, 0, true)) << "the tip covers the origin on frame " << f;
        }
        // Frame 1 is left out of the comparison, so brushes with a single frame skip it
        // altogether. The last element of each frame is taken as the part that carries the colour.
        for (int a = 2; a <= frames; ++a)
            for (int b = a + 1; b <= frames; ++b)
                EXPECT_NE(e->symbol->elementsOf(a).back().shape, e->symbol->elementsOf(b).back().shape)
                    << "colours " << a << " and " << b << " look alike";
    }
}

TEST_F(MakeupArtTest, TheWardrobeDollWearsTheSameFace) {
    const Symbol& root = symbol(ROOT);
    const Symbol* doll = clipOn(root, WARDROBE_FRAME, WARDROBE_FRAME, "doll");
    ASSERT_NE(doll, nullptr);
    // `doll` is used at two levels: on the root it is the whole doll, and inside that it is the
    // face, so the makeup is reached through doll.doll.tat.
    const Symbol* face = clipOn(*doll, 1, 1, "doll");
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->name, "DollFace");
    EXPECT_NE(clipOn(*face, 1, 1, "tat"), nullptr);
}

} // namespace
} // namespace tav
