// The camera screen and the show page on the real game and its art.
#include "photo/FlashLight.h"
#include "photo/ShowPage.h"
#include "platform/io/Jpeg.h"
#include "platform/io/Picture.h"
#include "platform/io/SaveDialog.h"
#include "support/GameSession.h"
#include "support/GoldenImage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace tav::game {
namespace {

using test::GameSession;

constexpr test::GoldenTolerance SCREEN_TOLERANCE{3, 40};

/// The mean difference of two pictures per channel, 0 to 255.
double meanDifference(const BitmapData& a, const BitmapData& b) {
    // Both pictures must have the same size, because the length comes from `a` alone and `b` is
    // read at the same indices. The alpha byte is left out.
    double sum = 0;
    const int n = a.width() * a.height();
    for (int k = 0; k < n; ++k)
        for (int shift : {0, 8, 16})
            sum += std::abs(static_cast<int>((a.data()[k] >> shift) & 0xff) -
                            static_cast<int>((b.data()[k] >> shift) & 0xff));
    // One black pixel against 0x030609 gives (9 + 6 + 3) / 3 = 6. An empty picture gives NaN,
    // since zero is divided by zero.
    return sum / (3.0 * n);
}

class PhotoScenarioTest : public ::testing::Test {
  protected:
    GameSession s;

    /// Five different dolls: doll n in dress 2n, hairstyle n + 1, a bag and lipstick of colour n + 1.
    void recordFiveDolls() {
        // The frames are derived from n so that each one tells which doll is shown: doll 3 has
        // dress 6, hairstyle 4, lipstick 4 and eye shadow 5.
        for (int n = 1; n <= 5; ++n) {
            DollRecord& r = s.root().dollRecords[n];
            DressRecord outfit;
            outfit.dressFrame = 2 * n;
            outfit.hairFrame = n + 1;
            // The fifth doll alone gets bag 15, so a bag left over from another doll would be
            // noticed when she is shown.
            outfit.acc1Frame = n == 5 ? 15 : 8;
            r.dress = outfit;
            r.makeUp.lipFrame = n + 1;
            r.makeUp.eyeShadowFrame = n + 2;
        }
    }
    /// From the camera of the fifth doll to the show page, live.
    void enterShowPage() {
        // The records must be in place before the page is entered, because it dresses the first
        // doll on entry. An innerLevel of 6 makes Levelupfun choose the show page.
        recordFiveDolls();
        s.root().innerLevel = 6;
        s.root().gotoAndStop("gamepage3");
        s.root().Levelupfun();
        ASSERT_EQ(s.root().currentLabel(), "showpage");
        // Levelupfun changes the label at once, but the screen is ready for input later. Taking
        // the count here means that calls from earlier visits cannot end the wait too soon.
        const int wired = s.count("tweedsfun");
        ASSERT_TRUE(s.runUntil([&] { return s.count("tweedsfun") > wired; }, 30));
    }
    /// The page drawn as the save draws it, with the nine controls hidden or not.
    BitmapData page(bool controlsHidden) {
        // A control that is not found is skipped. Afterwards the controls are set visible whatever
        // they were before, so this suits a page whose controls are all showing.
        for (std::string_view name : HIDDEN_IN_PICTURE)
            if (DisplayObject* control = s.find(name)) control->setVisible(!controlsHidden);
        BitmapData picture = drawObjectToBitmap(s.root(), 800, 600, 0xffffffff);
        for (std::string_view name : HIDDEN_IN_PICTURE)
            if (DisplayObject* control = s.find(name)) control->setVisible(true);
        return picture;
    }
    // The cast is to a reference, so it throws std::bad_cast if the session uses another kind of
    // save dialog.
    RecordingSaveDialog& saves() { return dynamic_cast<RecordingSaveDialog&>(*s.runtime().services().saves); }

    /// From the wardrobe of doll `doll` to the camera screen, live.
    void enterCamera(int doll) {
        // The root has to stand on gamepage2 first, because Levelupfun picks the next screen from
        // where it is.
        s.root().innerLevel = doll;
        s.root().gotoAndStop("gamepage2");
        s.root().Levelupfun();
        ASSERT_EQ(s.root().currentLabel(), "gamepage3");
        const int wired = s.count("tweedsfun");
        ASSERT_TRUE(s.runUntil([&] { return s.count("tweedsfun") > wired; }, 30));
    }
};

TEST_F(PhotoScenarioTest, TheFifthDollsPhotoLeadsToTheShowPage) {
    enterCamera(5);
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(s.find("tick" + std::to_string(n))->visible(), n < 5) << "tick " << n;
    EXPECT_FALSE(s.find("next2")->visible()) << "the layout places the next button hidden";
    s.play("tap camdrg");
    EXPECT_EQ(s.root().innerLevel, 6);
    EXPECT_TRUE(s.find("tick5")->visible());
    EXPECT_EQ(s.plays("pclick").size(), 1u);
    // The golden picture is compared once the flash has reached its last frame, so the result does
    // not depend on how far the flash had got.
    ASSERT_TRUE(s.runUntil([&] { return s.frameOf("cflash") == FlashLight::LAST_FRAME; }, 30));
    EXPECT_TRUE(test::matchesGolden(s.picture(), "screen-camera", SCREEN_TOLERANCE));
    s.play("expect-visible next2\ntap next2");
    EXPECT_EQ(s.root().level, 1);
    EXPECT_EQ(s.root().currentLabel(), "showpage");
}

TEST_F(PhotoScenarioTest, TheShowPageShowsEachDollAndTheArrowsWrap) {
    enterShowPage();
    // Doll n wears dress 2n, so half the frame number is the doll: frame 6 means doll 3.
    auto shown = [&] { return s.frameOf("doll/doll/dress") / 2; };
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(s.frameOf("doll/doll/doll/tat/lips"), 2) << "the makeup goes on the dressed doll's own face";
    std::vector<int> seen;
    for (int k = 0; k < 5; ++k) {
        s.play("tap doll/next2");
        seen.push_back(shown());
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 5, 1}));
    // The five steps above ended on doll 1, so one step back must wrap to doll 5, whose hairstyle
    // is 5 + 1 = 6 and eye shadow 5 + 2 = 7.
    s.play("tap doll/next1");
    EXPECT_EQ(shown(), 5);
    EXPECT_EQ(s.frameOf("doll/doll/hair"), 6);
    EXPECT_EQ(s.frameOf("doll/doll/acc1"), 15);
    EXPECT_EQ(s.frameOf("doll/doll/doll/tat/eshade"), 7);
    EXPECT_TRUE(test::matchesGolden(s.picture(), "screen-showpage", SCREEN_TOLERANCE));
}

TEST_F(PhotoScenarioTest, TheSavedPictureIsThePageOfTheDollOnDisplayWithoutItsControls) {
    enterShowPage();
    // This is drawn before the arrows are used, to serve as the picture that the save must not
    // resemble.
    const BitmapData firstDoll = page(true);
    s.play("tap doll/next2\ntap doll/next2");
    // Both pictures show the third doll and differ just in the controls. page() shows the controls
    // again before it returns, so the save button can be tapped next.
    const BitmapData withControls = page(false);
    const BitmapData expected = page(true);
    s.play("tap saveBtn");
    ASSERT_EQ(saves().offers().size(), 1u);
    EXPECT_EQ(saves().offers()[0].name, SAVED_PICTURE_NAME);
    std::optional<BitmapData> saved = decodeJpeg(saves().offers()[0].bytes);
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->width(), 800);
    ASSERT_EQ(saved->height(), 600);
    // The loss against the right page becomes the yardstick. The wrong doll, or controls left in,
    // must differ by more than twice as much, so the test does not depend on a fixed figure for
    // either.
    const double loss = meanDifference(*saved, expected);
    EXPECT_LT(loss, 1.5) << "the page without its controls, as JPEG keeps it";
    EXPECT_GT(meanDifference(*saved, firstDoll), 2 * loss) << "the third doll, not the first";
    EXPECT_GT(meanDifference(*saved, withControls), 2 * loss) << "the controls are left out";
    for (std::string_view name : HIDDEN_IN_PICTURE) {
        ASSERT_NE(s.find(name), nullptr) << name;
        EXPECT_TRUE(s.find(name)->visible()) << name;
    }
}

TEST_F(PhotoScenarioTest, ThumbnailPairsAlternateOverThreeGamesAndReplayStartsAfresh) {
    // The three rounds share one session, so the alternation has to survive each replay. The third
    // round tells a real alternation from a single switch.
    for (bool firstPair : {true, false, true}) {
        SCOPED_TRACE(firstPair ? "t1 and t2" : "t3 and t4");
        enterShowPage();
        for (const char* name : {"t1", "t2"})
            EXPECT_EQ(s.find(name)->x() == THUMB_OFF_STAGE_X, !firstPair) << name;
        for (const char* name : {"t3", "t4"})
            EXPECT_EQ(s.find(name)->x() == THUMB_OFF_STAGE_X, firstPair) << name;

        // An arrow's click is still playing when the replay is pressed: every sound stops at once.
        s.play("tap doll/next2");
        // Clearing the records does not stop the arrow's click, so the list below holds what the
        // replay adds while that sound is still playing.
        s.sound().clearRecords();
        s.play("tap replay");
        EXPECT_EQ(s.root().currentLabel(), "startpage");
        const std::vector<SoundRecord>& records = s.sound().records();
        // The order matters: the click comes before the StopAll, so the replay's own sound is
        // stopped with the rest.
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(records[0].name, "clk");
        EXPECT_EQ(records[1].kind, SoundRecord::Kind::StopAll);
        EXPECT_TRUE(s.sound().playingIds().empty()) << "the music, the arrow's click and the replay's";
        EXPECT_EQ(s.root().dollRecords, DollRecords{});
        EXPECT_EQ(s.root().innerLevel, 1);
        // The records were cleared before the replay, so the single bgSnd counted here is a new
        // start of the music.
        s.play("waitms 40");
        EXPECT_EQ(s.plays("bgSnd").size(), 1u) << "the music starts again";
    }
}

// The README's whole game: five dolls made up, dressed and photographed, the saved picture of the third,
// and the replay (its screenshots left out).
TEST(FullGameScriptTest, FiveDollsToASavedPictureAndAReplay) {
    std::ifstream file(std::string(TAVIRELLE_SOURCE_DIR) + "/assets/scripts/full-game.txt");
    ASSERT_TRUE(file) << "no script";
    // Played in two parts, so that the five records can be read before the replay discards them.
    std::stringstream game, replay;
    std::stringstream* part = &game;
    for (std::string line; std::getline(file, line);) {
        // rfind with position 0 tests for a prefix. The marker line itself goes to the replay
        // part, and if its wording in the script changes, that part stays empty and the assertion
        // below fails.
        if (line.rfind("# The replay", 0) == 0) part = &replay;
        if (line.rfind("shot ", 0) != 0) *part << line << "\n";
    }
    ASSERT_FALSE(replay.str().empty()) << "the script has no replay part";
    GameSession s;
    ASSERT_EQ(s.play(game.str()), 0);
    EXPECT_EQ(s.root().currentLabel(), "showpage");
    // The count starts at zero, so 2 means that the third doll is on display.
    EXPECT_EQ(s.root().initialCount, 2);
    for (int a = 1; a <= 5; ++a) {
        ASSERT_TRUE(s.root().dollRecords[a].dress) << "doll " << a << " was dressed";
        // Starting b at a + 1 compares each of the ten pairs once.
        for (int b = a + 1; b <= 5; ++b) {
            EXPECT_NE(s.root().dollRecords[a].dress, s.root().dollRecords[b].dress) << a << " and " << b;
            // The cast limits the comparison to the MakeUpFrames part, so two dolls cannot pass as
            // different through the rest of their makeup records.
            EXPECT_NE(static_cast<const MakeUpFrames&>(s.root().dollRecords[a].makeUp),
                      static_cast<const MakeUpFrames&>(s.root().dollRecords[b].makeUp))
                << a << " and " << b;
        }
    }
    auto& saves = dynamic_cast<RecordingSaveDialog&>(*s.runtime().services().saves);
    ASSERT_EQ(saves.offers().size(), 1u);
    EXPECT_EQ(saves.offers()[0].name, SAVED_PICTURE_NAME);
    std::optional<JpegInfo> info = readJpegInfo(saves.offers()[0].bytes);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->width, 800);
    EXPECT_EQ(info->height, 600);

    // The replay runs in the same session, so it has five real records to discard.
    ASSERT_EQ(s.play(replay.str()), 0);
    EXPECT_EQ(s.root().currentLabel(), "startpage");
    EXPECT_EQ(s.root().dollRecords, DollRecords{}) << "the replay began a new game";
}

} // namespace
} // namespace tav::game
