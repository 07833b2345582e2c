// The makeup layers on a small face built in code: their frame entry, revealing pieces, rubbing cheeks, and
// storing and replaying a face.
#include "makeover/LayerParts.h"
#include "makeover/MakeupLayers.h"
#include "makeover/MakeupReplay.h"
#include "platform/display/Stage.h"
#include "support/TestSymbols.h"

#include <gtest/gtest.h>

namespace tav::game {
namespace {

using test::SymbolBuilder;

// A face whose `tat` holds a lips layer (three 10-square pieces at x 0, 8 and 30, so the first two overlap)
// and a rouge layer (cheeks: 10-squares at x 0 and 100), on a stage.
class MakeupLayersTest : public ::testing::Test {
  protected:
    // Members are destroyed in reverse order, so the stage lets go of its faces before the fixture
    // lets go of the library they came from.
    std::shared_ptr<ClipLibrary> library = ClipLibrary::make();
    Stage stage;

    MakeupLayersTest() {
        // Registration comes before any face is created, so that the class names given to the
        // symbols below yield mlips and mblush objects, which the casts in the first test rely on.
        registerMakeupLayerClasses();
        SymbolBuilder pieces("Pieces", 1);
        // The pieces cover x 0 to 10, 8 to 18 and 30 to 40. A point at 9 therefore meets two
        // pieces, 25 meets none and 35 meets the third.
        pieces.square(1, "", 1, 1, {0, 0}).square(2, "", 1, 1, {8, 0}).square(3, "", 1, 1, {30, 0});
        const Symbol* piecesSym = test::add(*library, pieces);
        SymbolBuilder outline("Outline", 1);
        outline.square(1, "", 1, 1);
        const Symbol* outlineSym = test::add(*library, outline);

        // The mask group and the hit group are made from the same symbol, so piece i of one
        // matches piece i of the other and starts at the same place. The coloured picture "lp"
        // exists from frame 2 on; frame 1 is the bare layer.
        SymbolBuilder lips("mlips", 7);
        lips.className("mlips")
            .square(1, "lp", 2, 7, {0, 0, 4, 1})
            .clip(2, piecesSym, "lpmsk", 1, 7, {}, 1)
            .clip(3, piecesSym, "htarea", 1, 7, {}, 2)
            .clip(4, outlineSym, "ou", 1, 7, {0, 20}, 3);
        const Symbol* lipsSym = test::add(*library, lips);
        SymbolBuilder rouge("mblush", 7);
        rouge.className("mblush")
            .clip(1, outlineSym, "r1", 1, 7, {0, 0})
            .clip(2, outlineSym, "r2", 1, 7, {100, 0}, 1)
            .clip(3, outlineSym, "ro1", 1, 7, {0, 20}, 2)
            .clip(4, outlineSym, "ro2", 1, 7, {100, 20}, 3);
        const Symbol* rougeSym = test::add(*library, rouge);
        SymbolBuilder tat("Tat", 1);
        // The rouge layer sits 100 lower than the lips, which puts the first cheek at y 100 to
        // 110. That is why the rubs below aim at (5, 105).
        tat.clip(1, lipsSym, "lips", 1, 1).clip(2, rougeSym, "rouge", 1, 1, {0, 100}, 1);
        const Symbol* tatSym = test::add(*library, tat);
        SymbolBuilder face("Face", 1);
        face.clip(1, tatSym, "tat", 1, 1);
        test::add(*library, face);
    }

    // The face stays on the stage for the rest of the test. A non-zero x makes stage coordinates
    // differ from the layer's own, so a test can tell which of the two a function expects.
    std::shared_ptr<Clip> newFace(double x = 0) {
        auto face = library->create("Face");
        face->setX(x);
        stage.addChild(face);
        return face;
    }
    // The name must be that of a known face layer and the face must hold it; both lookups are
    // dereferenced without a check.
    static Clip& layer(Clip& face, std::string_view name) { return *layerOf(face, *faceLayerNamed(name)); }
    static Container& group(Clip& layer, std::string_view name) { return *layer.getChildAs<Container>(name); }
};

TEST_F(MakeupLayersTest, TheLayerClassesAreTheLayersClipSymbols) {
    auto face = newFace();
    EXPECT_NE(dynamic_cast<mlips*>(&layer(*face, "lips")), nullptr);
    EXPECT_NE(dynamic_cast<mblush*>(&layer(*face, "rouge")), nullptr);
    // This goes through the whole layer table, including layers the small face does not have, so a
    // table row without a registered class fails here.
    for (const FaceLayer& desc : FACE_LAYERS)
        EXPECT_NE(ClassRegistry::global().find(desc.symbol), nullptr) << desc.symbol;
}

TEST_F(MakeupLayersTest, AColourFrameStartsWithNothingShownAndEveryHitPieceLive) {
    auto face = newFace();
    Clip& lips = layer(*face, "lips");
    EXPECT_FALSE(lips.isPlaying());
    EXPECT_FALSE(lips.getChildByName("ou")->visible()) << "frame 1 hides the outline";

    // Outline, hit piece and mask piece are disturbed first. Entering frame 4 must undo the last
    // two and leave the first alone, which an untouched layer could not show.
    lips.getChildByName("ou")->setVisible(true);
    group(lips, "htarea").getChildAt(1)->setVisible(false);
    group(lips, "lpmsk").getChildAt(1)->setX(8);
    lips.gotoAndStop(4);
    EXPECT_FALSE(lips.isPlaying());
    EXPECT_EQ(lips.getChildByName("lp")->mask().get(), &group(lips, "lpmsk"));
    for (const auto& piece : group(lips, "lpmsk").children())
        EXPECT_EQ(piece->x(), -50);
    for (const auto& piece : group(lips, "htarea").children())
        EXPECT_TRUE(piece->visible());
    EXPECT_TRUE(lips.getChildByName("ou")->visible()) << "a colour frame leaves the outlines as they were";

    lips.gotoAndStop(1);
    EXPECT_FALSE(lips.getChildByName("ou")->visible());
}

TEST_F(MakeupLayersTest, APieceIsRevealedOnceAndOnePointCanRevealSeveral) {
    // With the face at 200, stage x 209 is 9 inside the layer, 225 is 25 and 235 is 35.
    auto face = newFace(200);
    Clip& lips = layer(*face, "lips");
    lips.gotoAndStop(2);
    EXPECT_EQ(hitPieceCount(lips), 3);
    EXPECT_EQ(revealPiecesAt(lips, {209, 5}), 2) << "the first two pieces overlap there";
    EXPECT_EQ(revealPiecesAt(lips, {209, 5}), 0) << "a revealed piece no longer counts";
    EXPECT_EQ(revealPiecesAt(lips, {225, 5}), 0) << "between the pieces";
    EXPECT_EQ(revealPiecesAt(lips, {235, 5}), 1);
    // A revealed mask piece takes the position of its hit piece, so with the three revealed the
    // list equals the places the symbol gave them.
    EXPECT_EQ(maskPiecePositions(lips), (std::vector<PiecePosition>{{0, 0}, {8, 0}, {30, 0}}));
    lips.gotoAndStop(3);
    EXPECT_EQ(revealPiecesAt(lips, {235, 5}), 1) << "a new colour frame makes every piece live again";
}

TEST_F(MakeupLayersTest, ACheekFillsInTenRubsCountsOnceAndTheOtherIsUntouched) {
    auto face = newFace();
    Clip& rouge = layer(*face, "rouge");
    rouge.gotoAndStop(5);
    EXPECT_EQ(cheekOpacity(rouge, 0), 0);
    const FaceLayer& desc = *faceLayerNamed("rouge");
    int filled = 0;
    for (int rub = 1; rub <= 9; ++rub)
        filled += rubCheeksAt(rouge, desc, {5, 105});
    EXPECT_EQ(filled, 0);
    EXPECT_DOUBLE_EQ(cheekOpacity(rouge, 0), 0.9);
    // The outline has been hidden since frame 1, so it is shown by hand; otherwise the check that
    // filling the cheek hides it would pass without any work being done.
    rouge.getChildByName("ro1")->setVisible(true);
    EXPECT_EQ(rubCheeksAt(rouge, desc, {5, 105}), 1);
    // This is an exact comparison: ten plain additions of 0.1 in doubles end just below 1, so the
    // full cheek must be set to 1 itself.
    EXPECT_EQ(cheekOpacity(rouge, 0), 1);
    EXPECT_FALSE(rouge.getChildByName("ro1")->visible()) << "a full cheek hides its outline";
    EXPECT_EQ(rubCheeksAt(rouge, desc, {5, 105}), 0) << "a full cheek counts once";
    EXPECT_EQ(cheekOpacity(rouge, 1), 0);
}

TEST_F(MakeupLayersTest, AReplayedFaceMatchesTheStoredOneWhateverItShowedBefore) {
    auto made = newFace();
    Clip& lips = layer(*made, "lips");
    lips.gotoAndStop(6);
    revealPiecesAt(lips, {35, 5});
    Clip& rouge = layer(*made, "rouge");
    rouge.gotoAndStop(3);
    setCheekOpacity(rouge, 0, 1);
    setCheekOpacity(rouge, 1, 0.5);
    lips.getChildByName("ou")->setVisible(true);

    MakeUpFrames frames;
    frames.lipFrame = 6;
    frames.rougeFrame = 3;
    MakeUpRecord record;
    // Frame numbers come from the argument, piece positions and opacities from the face's clips.
    // Unrevealed pieces are stored too, at their parking place of -50, so the list keeps one entry
    // per piece in order.
    storeMakeUp(*made, frames, record);
    EXPECT_EQ(record.lipFrame, 6);
    EXPECT_EQ(record.lipPieces, (std::vector<PiecePosition>{{-50, 0}, {-50, 0}, {30, 0}}));
    EXPECT_EQ(record.cheek1Opacity, 1);
    EXPECT_EQ(record.cheek2Opacity, 0.5);
    EXPECT_TRUE(record.eyeShadowPieces.empty()) << "a bare layer stores no pieces";
    EXPECT_FALSE(lips.getChildByName("ou")->visible()) << "storing hides the outlines";

    // One face bare, one showing other makeup (the same lips frame with other pieces, other cheeks).
    auto bare = newFace();
    auto other = newFace();
    // This face already stands on the record's frames, so the replay cannot count on a frame
    // change to clear it: the first lip piece must be parked again and the second cheek must come
    // down from 1 to 0.5.
    layer(*other, "lips").gotoAndStop(6);
    revealPiecesAt(layer(*other, "lips"), {5, 5});
    layer(*other, "rouge").gotoAndStop(3);
    setCheekOpacity(layer(*other, "rouge"), 1, 1);
    for (Clip* face : {bare.get(), other.get()}) {
        replayMakeUp(*face, record);
        EXPECT_EQ(layer(*face, "lips").currentFrame(), 6);
        EXPECT_EQ(maskPiecePositions(layer(*face, "lips")), record.lipPieces);
        EXPECT_EQ(cheekOpacity(layer(*face, "rouge"), 0), 1);
        EXPECT_EQ(cheekOpacity(layer(*face, "rouge"), 1), 0.5);
    }

    MakeUpRecord bareRecord;
    replayMakeUp(*other, bareRecord);
    EXPECT_EQ(layer(*other, "lips").currentFrame(), 1);
    EXPECT_EQ(layer(*other, "rouge").currentFrame(), 1);
}

} // namespace
} // namespace tav::game
