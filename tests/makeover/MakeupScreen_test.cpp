// The makeup screen on the real game: choosing tools and colours, painting with the brush, finishing, and
// the wardrobe's replay of the finished face.
#include "makeover/FaceLayers.h"
#include "makeover/LayerParts.h"
#include "makeover/MakeupReplay.h"
#include "makeover/MakeupTools.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/io/Picture.h"
#include "support/GameSession.h"
#include "support/GoldenImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace tav::game {
namespace {

using test::GameSession;

/// A face drawn alone in its own coordinates (three times its size), on white: the same face shows the same
/// picture wherever a screen places it.
BitmapData facePicture(DisplayObject& face) {
    constexpr double SCALE = 3;
    // Bounds taken in the face's own coordinates do not depend on where, or in which parent, the
    // face stands.
    const Rect bounds = face.getBounds(&face);
    // The two extra pixels leave a margin of one on each side. With bounds from x -10 and a width
    // of 20, the picture is 62 wide and the face covers 1 to 61, since -10 scales to -30 and the
    // shift is 31.
    BitmapData picture(static_cast<int>(std::ceil(bounds.width * SCALE)) + 2,
                       static_cast<int>(std::ceil(bounds.height * SCALE)) + 2, 0xffffffff);
    drawObjectInto(face, picture,
                   Matrix::translation(1 - bounds.x * SCALE, 1 - bounds.y * SCALE) *
                       Matrix::scaling(SCALE, SCALE));
    return picture;
}

bool samePixels(const BitmapData& a, const BitmapData& b) {
    // The sizes are compared first because std::equal reads as many pixels from b as a has.
    return a.width() == b.width() && a.height() == b.height() &&
           std::equal(a.data(), a.data() + a.width() * a.height(), b.data());
}

// Tools and their thumbnails are numbered from 1 to 6 and colours are frames from 2 up, frame 1
// being the bare layer. The helpers that count painted pieces read the display objects, not the
// game's counters, so the tests can check one against the other.
class MakeupScreenTest : public ::testing::Test {
  protected:
    GameSession s;

    /// From the level select to the makeup screen, live (its transition over).
    void enterMakeup() {
        // Levelupfun picks the screen from the level and the current label, so both are set before
        // the call. The wait ends at the log line "tweedsfun"; until then the thumbnails have no
        // size and taps on controls do nothing.
        s.root().level = 1;
        s.root().gotoAndStop("levelselect");
        s.root().Levelupfun();
        ASSERT_EQ(s.root().currentLabel(), "gamepage1");
        ASSERT_TRUE(s.runUntil([&] { return s.logged("tweedsfun"); }, 30));
    }
    static std::string layerPath(int k) { return "doll/tat/" + std::string(makeupTool(k).layer.instance); }
    Clip& layer(int k) {
        // A missing layer throws with its path, so the test fails with a name instead of going
        // through a null pointer.
        Clip* c = s.clip(layerPath(k));
        if (!c) throw std::runtime_error("no layer " + layerPath(k));
        return *c;
    }
    // The number after # is the same zero-based child index that revealed passes to getChildAt.
    std::string hitPiece(int k, int i) { return layerPath(k) + "/htarea/#" + std::to_string(i); }
    int pieces(int k) { return hitPieceCount(layer(k)); }
    bool revealed(int k, int i) {
        // Revealing a piece makes its hit piece invisible, so the hidden hit pieces are the
        // painted ones.
        return !layer(k).getChildAs<Container>(HIT_GROUP)->getChildAt(i)->visible();
    }
    int revealedCount(int k) {
        int n = 0;
        for (int i = 0; i < pieces(k); ++i)
            n += revealed(k, i);
        return n;
    }
    /// Picks tool k and its colour n from the panel.
    void choose(int k, int n) {
        s.play("tap facc" + std::to_string(k) + "\ntap ipn/" + makeupTool(k).item(n));
    }
    /// Moves the carried brush onto the face and presses it there.
    void pressBrushOn(const std::string& path) {
        // The press has to land on the carried brush, which sits under the pointer after the move;
        // g1 turns true when it does. Pressing alone paints nothing: pieces are revealed by moves
        // made while pressed.
        s.play("move-to " + path + "\ndown");
        ASSERT_TRUE(s.root().g1) << "the press did not reach the brush at " << path;
    }
    /// Picks lips in colour 3 and paints their first piece in one stroke.
    void paintFirstLipPiece() {
        choose(4, 3);
        pressBrushOn(hitPiece(4, 0));
        // The second move to the same piece is what paints, as the first one came before the
        // press.
        s.play("move-to " + hitPiece(4, 0) + "\nup");
        ASSERT_GT(revealedCount(4), 0) << "the stroke painted nothing";
    }
    /// Listeners on the stage: carrying a brush adds one pointer-move listener, painting a second one and
    /// a pointer-up listener.
    std::size_t stageListeners(const char* type) { return s.runtime().stage().listenerCount(type); }
    TaggedClip& brush(int k) { return *s.root().getChildAs<TaggedClip>(makeupTool(k).brush()); }
};

TEST_F(MakeupScreenTest, FinishRightAfterTheTransitionStoresABareFaceAndOffersTheWardrobe) {
    // These are the steps of enterMakeup without its wait, because the press on the finish button
    // must come while the transition still runs.
    s.root().level = 1;
    s.root().gotoAndStop("levelselect");
    s.root().Levelupfun();
    s.pressAt("nxtfbtn");
    EXPECT_EQ(s.root().currentLabel(), "gamepage1") << "nothing is live before the transition ends";
    EXPECT_EQ(s.frameOf("facc1"), 1);
    EXPECT_EQ(s.find("facc1")->scaleY(), 0) << "the thumbnails have no size until then";
    ASSERT_TRUE(s.runUntil([&] { return s.logged("tweedsfun"); }, 30));
    EXPECT_EQ(s.find("facc1")->scaleY(), 2);

    // The stale 4 would survive if finishing wrote just the layers that had been painted. The
    // record's index is the level at the time of the press, 1, which finishing then raises to 2.
    s.root().dollRecords[1].makeUp.lipFrame = 4; // finishing must write every field
    s.play("tap nxtfbtn");
    EXPECT_EQ(s.root().currentLabel(), "levelselect");
    EXPECT_EQ(s.root().level, 2);
    EXPECT_EQ(s.root().dollRecords[1].makeUp, MakeUpRecord{});
    EXPECT_EQ(s.plays("clk").size(), 1u);
    ASSERT_TRUE(s.runUntil([&] { return s.frameOf("lpanel/lbtn2") == 2; }, 90)) << "the wardrobe step opens";
    EXPECT_EQ(s.frameOf("lpanel/lbtn1"), 1);
}

TEST_F(MakeupScreenTest, ChoosingAToolAndAColourPicksUpThatToolsBrush) {
    enterMakeup();
    EXPECT_FALSE(s.find("ipn")->visible()) << "the panel waits hidden for the first tool";
    s.play("tap facc4");
    EXPECT_TRUE(s.find("ipn")->visible());
    EXPECT_FALSE(s.find("rstbtn")->visible()) << "the root's reset goes as soon as a tool is chosen";
    EXPECT_EQ(s.frameOf("ipn"), 4);
    EXPECT_EQ(s.frameOf("facc4"), 2);
    // The glow is the one filter a control can carry here, so a filter count of 1 means lit and an
    // empty list means dark.
    EXPECT_EQ(s.find("facc4")->filters().size(), 1u);
    EXPECT_TRUE(s.find("facc1")->filters().empty());
    s.play("move-to facc2");
    EXPECT_EQ(s.find("facc2")->filters().size(), 1u) << "a hovered thumbnail glows";
    // This point lies off the thumbnails and the panel, so moving there ends the hover.
    s.play("move 400 590");
    EXPECT_TRUE(s.find("facc2")->filters().empty());
    EXPECT_EQ(s.find("facc4")->filters().size(), 1u) << "the chosen tool keeps its glow";
    s.play("move-to ipn/slips5");
    EXPECT_EQ(s.find("ipn/slips5")->filters().size(), 1u) << "a hovered colour glows";
    s.play("move 400 590");
    for (int n = 2; n <= 7; ++n)
        EXPECT_TRUE(s.find("ipn/slips" + std::to_string(n))->filters().empty())
            << "no colour chosen yet: " << n;

    s.play("tap ipn/slips3");
    // dummc points to the brush being carried, and that brush's id is 1 while it is carried and 0
    // once it is dropped.
    EXPECT_EQ(s.root().dummc.get(), &brush(4));
    EXPECT_EQ(s.root().dummc->id, 1);
    // Picking a colour writes its number in three places that must agree: the brush's picture, the
    // frame noted in dummyArray and the frame of the layer itself.
    EXPECT_EQ(s.frameOf("brush4"), 3) << "the lipstick shows its colour";
    EXPECT_EQ(s.root().dummyArray.lipFrame, 3);
    EXPECT_EQ(layer(4).currentFrame(), 3);
    EXPECT_FALSE(brush(4).visible()) << "the brush starts hidden over the panel";
    EXPECT_TRUE(s.find("hnt")->visible());
    EXPECT_TRUE(s.find(layerPath(4) + "/ou")->visible());
    EXPECT_EQ(s.find("ipn/slips3")->filters().size(), 1u);

    s.play("move-to " + hitPiece(4, 0));
    EXPECT_TRUE(brush(4).visible()) << "it shows once the pointer leaves the controls";
    EXPECT_EQ(brush(4).x(), s.runtime().stage().pointer().x) << "and follows the pointer";
    EXPECT_EQ(revealedCount(4), 0) << "moving without pressing paints nothing";

    // Hovering another colour lights it; leaving it leaves only the chosen colour lit.
    // The first move onto the panel reaches the brush, which then hides; the next one reaches the item.
    s.play("move-to ipn/slips5\nmove-to ipn/slips5");
    EXPECT_EQ(s.find("ipn/slips5")->filters().size(), 1u);
    s.play("move-to " + hitPiece(4, 0));
    // The loop covers the whole range of colours, so a glow left behind on 5 or on a colour passed
    // on the way would fail as well.
    for (int n = 2; n <= 7; ++n)
        EXPECT_EQ(s.find("ipn/slips" + std::to_string(n))->filters().size(), n == 3 ? 1u : 0u) << n;
}

TEST_F(MakeupScreenTest, ChoosingAToolWhileCarryingDropsTheBrushAndKeepsTheLayer) {
    enterMakeup();
    paintFirstLipPiece();
    // The count is remembered, not written as 1, because pieces may overlap and one point can
    // reveal several.
    const int painted = revealedCount(4);
    s.play("tap facc1");
    EXPECT_EQ(brush(4).id, 0);
    EXPECT_FALSE(brush(4).visible());
    EXPECT_EQ(brush(4).x(), -1000);
    // Zero means that both possible pointer-move listeners are gone, the one that carries the
    // brush and the one that paints. The move that follows checks the effect: the brush stays at
    // its parking place of -1000.
    EXPECT_EQ(stageListeners(MouseEvent::MOUSE_MOVE), 0u) << "the brush no longer follows the pointer";
    s.play("move 400 300");
    EXPECT_EQ(brush(4).x(), -1000);
    EXPECT_EQ(layer(4).currentFrame(), 3);
    EXPECT_EQ(revealedCount(4), painted);
    EXPECT_FALSE(s.find(layerPath(4) + "/ou")->visible()) << "a painted layer loses its outline";
    EXPECT_EQ(s.frameOf("ipn"), 1);

    s.play("tap facc1");
    EXPECT_EQ(s.frameOf("ipn"), 1) << "the same tool again keeps its page";
    EXPECT_EQ(s.frameOf("facc1"), 2);
}

TEST_F(MakeupScreenTest, TheSameColourChosenTwiceClearsTheLayer) {
    enterMakeup();
    choose(1, 5);
    pressBrushOn(hitPiece(1, 0));
    s.play("move-to " + hitPiece(1, 1) + "\nup");
    ASSERT_GT(revealedCount(1), 0);
    // The counters do not follow the tool numbers: tool 1 counts in numcount4, tool 2 in numcount2
    // and tool 3 in numcount1. Go through makeupTool(k).counter where the tool varies.
    EXPECT_EQ(s.root().numcount4, revealedCount(1));
    // The layer already shows frame 5, so the second tap cannot rely on a frame change. It must
    // still park the mask pieces, make the hit pieces live again and set the counter to zero.
    s.play("tap ipn/eshad5");
    EXPECT_EQ(layer(1).currentFrame(), 5);
    EXPECT_EQ(revealedCount(1), 0);
    EXPECT_EQ(s.root().numcount4, 0);
    // Eye shadow pieces park at -100, unlike the lips pieces of the small test face, which park at
    // -50.
    for (const PiecePosition& p : maskPiecePositions(layer(1)))
        EXPECT_EQ(p.x, -100);
}

TEST_F(MakeupScreenTest, APressUnderTheBrushOnAnotherColourSwitchesItAndKeepsTheBrushPicture) {
    enterMakeup();
    paintFirstLipPiece();

    // The brush hides over the panel, and a press always comes with a move to its point. Shown there
    // anyway, with the press straight on the stage, the press reaches the brush itself.
    Stage& stage = s.runtime().stage();
    s.play("move-to ipn/slips3");
    brush(4).setVisible(true);
    stage.pointerDown();
    // A press on the brush starts painting even over the panel, in addition to whatever the colour
    // below it does.
    EXPECT_TRUE(s.root().g1);
    stage.pointerUp();
    EXPECT_EQ(s.root().dummyArray.lipFrame, 3);
    EXPECT_GT(revealedCount(4), 0) << "the current colour changes nothing";
    EXPECT_EQ(s.find("ipn/slips3")->filters().size(), 1u);

    s.play("move-to ipn/slips5");
    brush(4).setVisible(true);
    // The earlier taps have played this sound too, so the count is taken just before the press and
    // compared with one more afterwards.
    const std::size_t clicks = s.plays("clk").size();
    stage.pointerDown();
    EXPECT_TRUE(s.root().g1);
    EXPECT_EQ(s.root().dummyArray.lipFrame, 5);
    EXPECT_EQ(layer(4).currentFrame(), 5);
    EXPECT_EQ(revealedCount(4), 0) << "the new colour starts from nothing";
    // After a switch made this way the brush's picture and the layer differ: the brush still shows
    // 3 while the layer and dummyArray are at 5.
    EXPECT_EQ(s.frameOf("brush4"), 3) << "the brush keeps its picture";
    EXPECT_EQ(s.find("ipn/slips5")->filters().size(), 1u);
    EXPECT_TRUE(s.find("ipn/slips3")->filters().empty());
    EXPECT_TRUE(s.find("hnt")->visible());
    EXPECT_EQ(s.plays("clk").size(), clicks + 1);
    // The release ends the painting that the press began, so the stage is not left with a held
    // pointer.
    stage.pointerUp();
}

TEST_F(MakeupScreenTest, AFastStrokeRevealsOnlyThePiecesUnderTheReportedPositions) {
    enterMakeup();
    choose(2, 4);
    const int n = pieces(2);
    // With at least three pieces, the stroke from the first to the last has something in between
    // that it can skip.
    ASSERT_GE(n, 3);
    pressBrushOn(hitPiece(2, 0));
    s.play("up");
    EXPECT_EQ(revealedCount(2), 0) << "a press and a release without a move reveal nothing";
    pressBrushOn(hitPiece(2, 0));
    // The pointer is read after the press; the stroke's first move goes to the same piece, so this
    // is also the first position at which it paints. The last position is read after the release.
    const Point first = s.runtime().stage().pointer();
    s.play("move-to " + hitPiece(2, 0) + "\nmove-to " + hitPiece(2, n - 1) + "\nup");
    const Point last = s.runtime().stage().pointer();
    Container& hits = *layer(2).getChildAs<Container>(HIT_GROUP);
    for (int i = 0; i < n; ++i) {
        DisplayObject& hit = *hits.getChildAt(i);
        // The expected set is worked out from the two reported points, not listed, since either
        // point may touch several overlapping pieces. Painted pieces are invisible by now, so the
        // check depends on hitTestPoint ignoring visibility.
        const bool under = hit.hitTestPoint(first.x, first.y, true) || hit.hitTestPoint(last.x, last.y, true);
        EXPECT_EQ(revealed(2, i), under) << "piece " << i;
    }
    EXPECT_LT(revealedCount(2), n);
    EXPECT_EQ(s.root().numcount2, revealedCount(2));
}

TEST_F(MakeupScreenTest, EveryPieceCountsOnceAndTheLastCompletesTheLayer) {
    enterMakeup();
    // Tool 3 is left out because rouge fills by opacity and has no pieces to count; the next test
    // covers it.
    for (int k : {1, 2, 4, 5, 6}) {
        SCOPED_TRACE(makeupTool(k).layer.instance);
        choose(k, 2);
        const FaceLayer& desc = makeupTool(k).layer;
        pressBrushOn(hitPiece(k, 0));
        // The repeated move passes over pieces that are already revealed, and the counter must not
        // rise for them again.
        s.play("move-to " + hitPiece(k, 0) + "\nmove-to " + hitPiece(k, 0));
        EXPECT_EQ(s.root().*(makeupTool(k).counter), revealedCount(k));
        for (int i = 0; i < pieces(k); ++i)
            s.play("move-to " + hitPiece(k, i));
        s.play("up");
        EXPECT_EQ(s.root().*(makeupTool(k).counter), pieces(k));
        EXPECT_EQ(revealedCount(k), pieces(k));
        // A layer may use fewer outlines than the table has room for; unused entries are empty and
        // would not name a child.
        for (std::string_view outline : desc.outlines)
            if (!outline.empty()) {
                EXPECT_FALSE(s.find(layerPath(k) + "/" + std::string(outline))->visible());
            }
        if (desc.hasGuide) {
            EXPECT_FALSE(s.find(layerPath(k) + "/el")->visible());
        }
        EXPECT_FALSE(s.find("hnt")->visible());
        // Every mask piece now stands where its hit piece is.
        Container& hits = *layer(k).getChildAs<Container>(HIT_GROUP);
        // Masks and hit pieces are matched by index, so the two groups must keep the same number
        // and order of pieces.
        std::vector<PiecePosition> masks = maskPiecePositions(layer(k));
        for (int i = 0; i < pieces(k); ++i)
            EXPECT_EQ(masks[static_cast<std::size_t>(i)].x, hits.getChildAt(i)->x()) << i;
    }
    s.play("tap facc4\ntap ipn/slips3");
    EXPECT_TRUE(s.find("hnt")->visible()) << "the hint comes back with a new colour";
}

TEST_F(MakeupScreenTest, RougeRisesByATenthAndEachCheekCountsOnce) {
    enterMakeup();
    choose(3, 6);
    Clip& rouge = layer(3);
    pressBrushOn(layerPath(3) + "/r1");
    EXPECT_EQ(rouge.getChildByName("r1")->alpha(), 0);
    s.play("move-to " + layerPath(3) + "/r1");
    EXPECT_DOUBLE_EQ(rouge.getChildByName("r1")->alpha(), 0.1);
    for (int rub = 2; rub <= 10; ++rub)
        s.play("move-to " + layerPath(3) + "/r1");
    // The value must be exactly 1, not merely close to it, while the first step above is compared
    // with a tolerance for rounding.
    EXPECT_EQ(rouge.getChildByName("r1")->alpha(), 1);
    // For rouge the counter counts full cheeks, not rubs: ten rubs make 1, and 2 completes the
    // layer. Each outline goes with its own cheek, but the hint stays until both are full.
    EXPECT_EQ(s.root().numcount1, 1);
    EXPECT_FALSE(rouge.getChildByName("ro1")->visible());
    EXPECT_TRUE(rouge.getChildByName("ro2")->visible());
    EXPECT_TRUE(s.find("hnt")->visible());
    // Five more rubs go over the full cheek to check that it is neither counted again nor taken
    // for the second one.
    for (int rub = 1; rub <= 5; ++rub)
        s.play("move-to " + layerPath(3) + "/r1");
    EXPECT_EQ(s.root().numcount1, 1) << "a full cheek counts once";
    EXPECT_EQ(rouge.getChildByName("r2")->alpha(), 0) << "moves that miss a cheek leave it alone";
    for (int rub = 1; rub <= 10; ++rub)
        s.play("move-to " + layerPath(3) + "/r2");
    s.play("up");
    EXPECT_EQ(s.root().numcount1, 2);
    EXPECT_FALSE(rouge.getChildByName("ro2")->visible());
    EXPECT_FALSE(s.find("hnt")->visible());
}

TEST_F(MakeupScreenTest, AReleaseOverAControlEndsPainting) {
    enterMakeup();
    choose(4, 2);
    pressBrushOn(hitPiece(4, 0));
    EXPECT_EQ(stageListeners(MouseEvent::MOUSE_UP), 1u);
    // Two pointer-move listeners are the one from carrying plus the one from painting. The release
    // must remove just the second, which is why one is left below.
    EXPECT_EQ(stageListeners(MouseEvent::MOUSE_MOVE), 2u);
    s.play("move-to nxtfbtn");
    EXPECT_FALSE(brush(4).visible());
    s.play("up");
    EXPECT_FALSE(s.root().g1);
    EXPECT_EQ(stageListeners(MouseEvent::MOUSE_UP), 0u);
    EXPECT_EQ(stageListeners(MouseEvent::MOUSE_MOVE), 1u) << "the brush is still carried";
    EXPECT_EQ(s.root().currentLabel(), "gamepage1") << "a release is not a press on the finish button";
    // The brush is now moved over the pieces without a press; if the release over the button had
    // been missed, these moves would paint.
    const int painted = revealedCount(4);
    for (int i = 0; i < pieces(4); ++i)
        s.play("move-to " + hitPiece(4, i));
    EXPECT_EQ(revealedCount(4), painted);
    EXPECT_TRUE(brush(4).visible());
}

TEST_F(MakeupScreenTest, TheCarriedBrushHidesOverEveryControl) {
    enterMakeup();
    choose(1, 2);
    const char* controls[] = {"ipn/rstbtn", "logo_mc", "mute_btn", "morbtn", "nxtfbtn", "facc1",
                              "facc2",      "facc3",   "facc4",    "facc5",  "facc6",   "ipn"};
    for (const char* control : controls) {
        SCOPED_TRACE(control);
        // Going back to the face before each control shows the brush again, so the hiding that
        // follows is due to that control and not left over from the one before.
        s.play("move-to " + hitPiece(1, 0));
        EXPECT_TRUE(brush(1).visible());
        s.play(std::string("move-to ") + control);
        EXPECT_FALSE(brush(1).visible());
    }
}

// Next to a control, with the pointer off it but the brush's box reaching over it: the logo and the mute
// button hide the brush by overlap, the others only when the pointer itself is on them.
TEST_F(MakeupScreenTest, TheLogoAndMuteHideTheBrushByItsBoxTheOtherControlsByThePointer) {
    enterMakeup();
    choose(1, 2);
    Stage& stage = s.runtime().stage();
    const std::pair<const char*, bool> controls[] = {{"logo_mc", true}, {"mute_btn", true},
                                                     {"morbtn", false}, {"nxtfbtn", false},
                                                     {"facc1", false},  {"ipn", false}};
    for (const auto& [control, hides] : controls) {
        SCOPED_TRACE(control);
        const Rect bounds = s.find(control)->getBounds(&stage);
        // The pointer goes 2 to the left of the control's edge, at half its height: outside the
        // control, yet near enough for the brush's box to reach over it.
        const Point beside{bounds.left() - 2, bounds.y + bounds.height / 2};
        s.play("move " + std::to_string(beside.x) + " " + std::to_string(beside.y));
        // These two checks hold the premise: if the artwork moved or the brush shrank, the test
        // would stop here and not blame the hiding rule.
        ASSERT_FALSE(bounds.contains(stage.pointer()));
        ASSERT_TRUE(brush(1).getBounds(&stage).intersects(bounds)) << "the brush reaches over the control";
        EXPECT_EQ(brush(1).visible(), !hides);
    }
}

TEST_F(MakeupScreenTest, ThePanelsResetBaresOnlyItsOwnLayer) {
    enterMakeup();
    // The lips are painted first so that the reset on the rouge page has another layer it could
    // wrongly clear.
    paintFirstLipPiece();
    choose(3, 5);
    s.play("tap ipn/rstbtn");
    EXPECT_EQ(layer(3).currentFrame(), 1);
    EXPECT_EQ(s.root().dummyArray.rougeFrame, 1);
    // After the reset dummc still points to the brush; the id of 0 is what tells that it is no
    // longer carried.
    EXPECT_EQ(s.root().dummc->id, 0);
    EXPECT_EQ(brush(3).x(), -1000);
    EXPECT_EQ(stageListeners(MouseEvent::MOUSE_MOVE), 0u);
    EXPECT_FALSE(s.find(layerPath(3) + "/ro1")->visible());
    EXPECT_EQ(layer(4).currentFrame(), 3);
    EXPECT_GT(revealedCount(4), 0);
    for (int n = 2; n <= 7; ++n)
        EXPECT_TRUE(s.find("ipn/rouge" + std::to_string(n))->filters().empty());

    // Tapping the thumbnail opens the lips page without picking up a brush, so the reset must take
    // its layer from the chosen tool and not from dummc.
    s.play("tap facc4\ntap ipn/rstbtn");
    EXPECT_EQ(layer(4).currentFrame(), 1) << "reset works with no brush carried";
    EXPECT_EQ(s.root().dummyArray.lipFrame, 1);

    s.play("tap nxtfbtn");
    EXPECT_EQ(s.root().dollRecords[1].makeUp, MakeUpRecord{}) << "reset layers are stored bare";
}

TEST_F(MakeupScreenTest, FinishingWhileCarryingLeavesNoBrushOnThePointer) {
    enterMakeup();
    choose(5, 3);
    s.play("move-to " + hitPiece(5, 0));
    // This shared pointer keeps the brush alive after its screen has gone, so its state can still
    // be checked.
    std::shared_ptr<TaggedClip> carried = s.root().dummc;
    // The piece count is read now because the layer cannot be looked up by its path once the
    // screen changes.
    const std::size_t eyelinerPieces = static_cast<std::size_t>(pieces(5));
    s.play("tap nxtfbtn");
    EXPECT_EQ(s.root().currentLabel(), "levelselect");
    EXPECT_EQ(s.runtime().stage().dragTarget(), nullptr);
    EXPECT_EQ(stageListeners(MouseEvent::MOUSE_MOVE), 0u);
    EXPECT_FALSE(carried->visible());
    EXPECT_EQ(carried->x(), -1000);
    EXPECT_EQ(s.root().dollRecords[1].makeUp.eyelinerFrame, 3);
    // Nothing was painted, yet the list is full: a layer on a colour frame stores the position of
    // each piece, parked or revealed.
    EXPECT_EQ(s.root().dollRecords[1].makeUp.eyelinerPieces.size(), eyelinerPieces);
}

TEST_F(MakeupScreenTest, TheWardrobeFaceShowsExactlyTheFinishedMakeup) {
    enterMakeup();
    // Half the lips, one full and one half-faded cheek, complete eye shadow.
    choose(4, 3);
    pressBrushOn(hitPiece(4, 0));
    s.play("move-to " + hitPiece(4, 0));
    // Half the pieces are visited, but overlaps may reveal more than half. The two checks after
    // the strokes make sure that the lips are neither bare nor complete.
    const int half = pieces(4) / 2;
    for (int i = 0; i < half; ++i)
        s.play("move-to " + hitPiece(4, i));
    s.play("up");
    choose(3, 5);
    pressBrushOn(layerPath(3) + "/r1");
    for (int rub = 0; rub < 10; ++rub)
        s.play("move-to " + layerPath(3) + "/r1");
    for (int rub = 0; rub < 5; ++rub)
        s.play("move-to " + layerPath(3) + "/r2");
    s.play("up");
    choose(1, 4);
    pressBrushOn(hitPiece(1, 0));
    for (int i = 0; i < pieces(1); ++i)
        s.play("move-to " + hitPiece(1, i));
    s.play("up");
    ASSERT_GT(revealedCount(4), 0);
    ASSERT_LT(revealedCount(4), pieces(4));

    // The finished face is held by a shared pointer because leaving the screen would otherwise
    // take it away before it is drawn.
    std::shared_ptr<DisplayObject> made = s.find("doll")->shared_from_this();
    s.play("tap nxtfbtn");
    const MakeUpRecord& record = s.root().dollRecords[1].makeUp;
    EXPECT_EQ(record.lipFrame, 3);
    EXPECT_EQ(record.rougeFrame, 5);
    EXPECT_EQ(record.eyeShadowFrame, 4);
    EXPECT_EQ(record.eyelashFrame, 1);
    EXPECT_EQ(record.cheek1Opacity, 1);
    EXPECT_DOUBLE_EQ(record.cheek2Opacity, 0.5);
    EXPECT_TRUE(record.eyelashPieces.empty());
    // The face is drawn after finishing, not before, because storing the makeup hides the
    // outlines, which would otherwise be part of the picture.
    const BitmapData expected = facePicture(*made);
    EXPECT_TRUE(test::matchesGolden(expected, "makeup-face-half-made", {3, 40}));

    s.root().Levelupfun();
    ASSERT_EQ(s.root().currentLabel(), "gamepage2");
    s.play("wait 1");
    DisplayObject* face = s.find("doll/doll");
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(samePixels(facePicture(*face), expected)) << "the replay shows the same pixels";

    // The same record over another doll's makeup gives the same face again.
    MakeUpRecord other;
    // Lips and rouge are on the same frames as in the record, so the second replay must correct
    // piece positions and opacities without the help of a frame change. The eyebrows are on 4
    // where the record has 1, so that layer must be bared again.
    other.lipFrame = 3;
    other.lipPieces.assign(record.lipPieces.size(), {0, 0});
    other.rougeFrame = 5;
    other.cheek1Opacity = 0.3;
    other.cheek2Opacity = 1;
    other.eyebrowFrame = 4;
    replayMakeUp(*face->asContainer(), other);
    // This proves that the other makeup really altered the face; without it the last comparison
    // could pass with a replay that does nothing.
    EXPECT_FALSE(samePixels(facePicture(*face), expected));
    replayMakeUp(*face->asContainer(), record);
    EXPECT_TRUE(samePixels(facePicture(*face), expected));
}

TEST_F(MakeupScreenTest, AScreenWithoutItsFaceSaysSoAndPlaysOn) {
    enterMakeup();
    // The screen is entered a second time after each removal so that it looks up its parts again:
    // first with one layer gone, then with the whole face gone.
    Container& tat = *s.find("doll/tat")->asContainer();
    tat.removeChild(tat.getChildByName("lips"));
    s.root().enterMakeupScreen();
    EXPECT_TRUE(s.logged("makeup: the face has no layer \"tat/lips\"; it cannot be painted"));
    s.root().removeChild(s.find("doll"));
    s.root().enterMakeupScreen();
    EXPECT_TRUE(s.logged("makeup: the screen has no face \"doll\"; nothing can be painted"));
    s.root().addlistFun();
    choose(4, 3);
    // The chosen colour is noted in dummyArray even though there is no layer to show it on.
    EXPECT_EQ(s.root().dummyArray.lipFrame, 3);
    // A whole stroke and a reset run with nothing to paint. The reset puts the lips back to 1,
    // while the eye shadow chosen afterwards keeps its 5 up to the record.
    s.play("move 400 300\ndown\nmove 410 310\nup\ntap ipn/rstbtn");
    choose(1, 5);
    s.play("tap nxtfbtn");
    EXPECT_EQ(s.root().currentLabel(), "levelselect");
    EXPECT_EQ(s.root().dollRecords[1].makeUp.lipFrame, 1) << "the reset bared the lips";
    EXPECT_EQ(s.root().dollRecords[1].makeUp.eyeShadowFrame, 5)
        << "the chosen frames are stored all the same";
}

TEST_F(MakeupScreenTest, AScreenWithoutItsControlsNamesThemAndPlaysOn) {
    enterMakeup();
    // The missing parts differ in kind: the panel, the hint, the finish button, one thumbnail and
    // one brush.
    const char* missing[] = {"ipn", "hnt", "nxtfbtn", "facc2", "brush4"};
    for (const char* name : missing)
        s.root().removeChild(s.find(name));
    s.root().enterMakeupScreen();
    // The first entry found these parts in place, so a count of 1 means that the second entry
    // named each one once.
    for (const char* name : missing)
        EXPECT_EQ(s.count("makeup: the screen has no \"" + std::string(name) + "\"; it plays on without it"),
                  1)
            << name;
    // A thumbnail that is still there must not be reported along with the missing one.
    EXPECT_EQ(s.count("makeup: the screen has no \"facc1\"; it plays on without it"), 0);
    s.root().addlistFun();
    s.play("tap facc4");
    EXPECT_EQ(s.frameOf("facc4"), 2);
    EXPECT_FALSE(s.find("rstbtn")->visible()) << "the root's reset goes with the first tool, panel or not";
}

// The README's script: from the title through all six cosmetics to the wardrobe (its pictures left out).
TEST(MakeupScriptTest, TheTitleToWardrobeScriptPlaysThrough) {
    std::ifstream file(std::string(TAVIRELLE_SOURCE_DIR) + "/assets/scripts/title-to-wardrobe.txt");
    ASSERT_TRUE(file) << "no script";
    std::stringstream script;
    // Lines that begin with "shot " are dropped; rfind with position 0 looks for the prefix at the
    // start of the line only, so the word may appear later in a line.
    for (std::string line; std::getline(file, line);)
        if (line.rfind("shot ", 0) != 0) script << line << "\n";
    GameSession s;
    // A return value of 0 is what the test takes as the script having run through; the label then
    // shows that it ended on the wardrobe screen.
    EXPECT_EQ(s.play(script.str()), 0);
    EXPECT_EQ(s.root().currentLabel(), "gamepage2");
}

} // namespace
} // namespace tav::game
