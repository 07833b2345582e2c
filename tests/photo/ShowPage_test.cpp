// The show page on a small library: the thumbnail pair of the visit, the five dolls on the display doll
// and the arrows between them, and the replay.
#include "photo/ShowPage.h"
#include "photo/SmallPhotoGame.h"

#include <gtest/gtest.h>

namespace tav::game {
namespace {

using test::SmallPhotoGame;

class ShowPageTest : public ::testing::Test {
  protected:
    SmallPhotoGame g;

    /// Doll n wears dress n + 1 and lipstick of colour n + 1 with her first n pieces painted.
    void recordFiveDolls() {
        // Pieces at 0, 8 and 30 are where the library places them, and -50 marks one not painted.
        // Doll 1 gets 0, -50, -50 and doll 2 gets 0, 8, -50, while dolls 3 to 5 have the three
        // painted.
        for (int n = 1; n <= 5; ++n) {
            DollRecord& r = g.root().dollRecords[n];
            DressRecord outfit;
            outfit.dressFrame = n + 1;
            outfit.hairFrame = n;
            outfit.acc1Frame = 7 + n;
            r.dress = outfit;
            r.makeUp.lipFrame = n + 1;
            r.makeUp.lipPieces = {{0, 0}, {n >= 2 ? 8.0 : -50, 0}, {n >= 3 ? 30.0 : -50, 0}};
        }
    }
    /// Which doll the display doll shows, read from her dress.
    int dollShown() { return g.clip("doll/doll/dress").currentFrame() - 1; }
    // The first `doll` in the path is the display doll with its arrows, the second the dressed
    // doll, and the third her face.
    Clip& lips() { return g.clip("doll/doll/doll/tat/lips"); }
    double thumbX(const char* name) { return g.at(name).x(); }
};

TEST_F(ShowPageTest, EntryShowsTheFirstDollWithHerOutfitAndMakeup) {
    recordFiveDolls();
    // The count is set to 3 so that the reset to the first doll on entry can be seen.
    g.root().initialCount = 3;
    g.enterShowPage();
    EXPECT_EQ(g.root().initialCount, 0);
    EXPECT_FALSE(g.root().isPlaying());
    EXPECT_EQ(dollShown(), 1);
    // The record has a single dress frame, and both dress layers must follow it. No piece was
    // recorded for `acc`, so that layer must show no accessory.
    EXPECT_EQ(g.clip("doll/doll/dress1").currentFrame(), 2);
    EXPECT_EQ(g.clip("doll/doll/hair").currentFrame(), 1);
    EXPECT_EQ(g.clip("doll/doll/acc1").currentFrame(), 8);
    EXPECT_EQ(g.clip("doll/doll/acc").currentFrame(), NO_ACCESSORY_FRAME);
    EXPECT_EQ(lips().currentFrame(), 2);
    Container& mask = *lips().getChildAs<Container>("lpmsk");
    EXPECT_EQ(mask.getChildAt(0)->x(), 0) << "the first piece painted";
    EXPECT_EQ(mask.getChildAt(1)->x(), -50) << "the others left where the record had them";
}

TEST_F(ShowPageTest, TheArrowsStepThroughTheFiveDollsAndWrapBothWays) {
    recordFiveDolls();
    g.enterShowPage();
    const Point next = SmallPhotoGame::NEXT.centre();
    const Point previous = SmallPhotoGame::PREVIOUS.centre();
    // The fifth press steps from doll 5 back to doll 1, so the list covers the forward wrap as
    // well.
    std::vector<int> seen;
    for (int k = 0; k < 5; ++k) {
        g.press(next);
        seen.push_back(dollShown());
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 5, 1}));
    g.press(previous);
    EXPECT_EQ(dollShown(), 5) << "previous from the first doll shows the fifth";
    // The count runs from 0 to 4, so doll 5 is 4, and her lipstick is frame 5 + 1 = 6.
    EXPECT_EQ(g.root().initialCount, 4);
    EXPECT_EQ(lips().currentFrame(), 6);
    g.press(previous);
    EXPECT_EQ(dollShown(), 4);
    // Five presses of next and two of previous make seven clicks.
    EXPECT_EQ(g.plays("clk"), 7u);
}

TEST_F(ShowPageTest, ADollWithoutAnOutfitWearsTheWardrobesStartNotTheDollBefore) {
    recordFiveDolls();
    // The second doll is the one left bare because doll 1 is shown just before her with dress 2,
    // bag 8 and lipstick 2. A layer that was not reset would still show those frames.
    g.root().dollRecords[2].dress.reset();
    g.root().dollRecords[2].makeUp = MakeUpRecord{};
    g.enterShowPage();
    g.press(SmallPhotoGame::NEXT.centre());
    EXPECT_EQ(g.clip("doll/doll/dress").currentFrame(), DEFAULT_OUTFIT_FRAME);
    EXPECT_EQ(g.clip("doll/doll/acc1").currentFrame(), NO_ACCESSORY_FRAME);
    EXPECT_EQ(lips().currentFrame(), BARE_FRAME);
}

TEST_F(ShowPageTest, VisitsAlternateTheThumbnailPairs) {
    // The pair a visit does not offer is off the stage's left edge; the layout puts it back next visit.
    const std::pair<int, bool> visits[] = {{0, true}, {1, false}, {0, true}};
    for (const auto& [before, firstPair] : visits) {
        SCOPED_TRACE("thumbCount " + std::to_string(before));
        // The count is read before the visit and selects its pair: 0 offers t1 and t2, 1 offers t3
        // and t4, and the third visit finds 0 again.
        EXPECT_EQ(g.root().thumbCount, before);
        g.root().gotoAndStop("startpage");
        g.enterShowPage();
        // In the layout t1 and t3 stand at x 40 on the left, and t2 and t4 at x 680 on the right.
        const double shown = firstPair ? 40 : THUMB_OFF_STAGE_X;
        const double hidden = firstPair ? THUMB_OFF_STAGE_X : 40;
        EXPECT_EQ(thumbX("t1"), shown);
        EXPECT_EQ(thumbX("t2"), firstPair ? 680 : THUMB_OFF_STAGE_X);
        EXPECT_EQ(thumbX("t3"), hidden);
        EXPECT_EQ(thumbX("t4"), firstPair ? THUMB_OFF_STAGE_X : 680);
    }
}

TEST_F(ShowPageTest, ReplayStopsEverySoundAndStartsACleanGame) {
    recordFiveDolls();
    g.enterShowPage();
    g.press(SmallPhotoGame::NEXT.centre());
    // The arrow's click is cleared so that the two records below come from the replay alone.
    g.sound().clearRecords();
    g.press(SmallPhotoGame::SHOW_CONTROLS.at("replay").centre());
    EXPECT_EQ(g.root().currentLabel(), "startpage");
    const auto& records = g.sound().records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].name, "clk");
    EXPECT_EQ(records[1].kind, SoundRecord::Kind::StopAll) << "the replay's own click is stopped too";
    EXPECT_EQ(g.root().dollRecords, DollRecords{});
    EXPECT_EQ(g.root().innerLevel, 1);
    // One visit has raised the count from 0 to 1, and the replay must keep it although it clears
    // the dolls' records, or the same pair would be offered again.
    EXPECT_EQ(g.root().thumbCount, 1) << "the alternation lives on";
}

} // namespace
} // namespace tav::game
