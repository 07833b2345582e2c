// Saving the show page on a small library whose parts are flat squares: what the saved JPEG shows, what
// it leaves out, and that the page is as it was whatever the dialog answers.
#include "photo/ShowPage.h"
#include "photo/SmallPhotoGame.h"
#include "platform/io/Jpeg.h"
#include "platform/io/Picture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace tav::game {
namespace {

using test::PartPlace;
using test::SmallPhotoGame;

/// Whether two colours differ by at most `tolerance` in every channel (JPEG blurs edges and shifts colours
/// a little).
bool near(std::uint32_t a, std::uint32_t b, int tolerance = 12) {
    // The alpha byte is not compared. The limit is inclusive: with a tolerance of 12, a channel
    // may differ by 12 but not by 13.
    for (int shift : {0, 8, 16})
        if (std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)) >
            tolerance)
            return false;
    return true;
}

class SavePictureTest : public ::testing::Test {
  protected:
    SmallPhotoGame g;

    // Doll n gets dress n + 1, so the third doll wears dress 4, whose colour is 0xc04040. The
    // outfits must be recorded before the page is entered, because entry dresses the first doll.
    SavePictureTest() {
        for (int n = 1; n <= 5; ++n) {
            DressRecord outfit;
            outfit.dressFrame = n + 1;
            g.root().dollRecords[n].dress = outfit;
        }
        g.enterShowPage();
    }
    void clickSave() { g.press(SmallPhotoGame::SHOW_CONTROLS.at("saveBtn").centre()); }
    /// The picture of the offer made last, decoded.
    BitmapData lastPicture() {
        // These checks throw because gtest's ASSERT macros cannot be used in a function that
        // returns a value.
        const auto& offers = g.saves().offers();
        if (offers.empty()) throw std::runtime_error("nothing was offered to save");
        std::optional<BitmapData> picture = decodeJpeg(offers.back().bytes);
        if (!picture) throw std::runtime_error("the offer is not a JPEG");
        return *picture;
    }
    // The mask drops the alpha byte, so the result can be compared with the plain rgb constants.
    static std::uint32_t pixel(const BitmapData& p, Point at) {
        return p.pixel(static_cast<int>(at.x), static_cast<int>(at.y)) & 0xffffff;
    }
    std::vector<std::string> hiddenControls() {
        std::vector<std::string> out;
        for (std::string_view name : HIDDEN_IN_PICTURE)
            if (!g.at(name).visible()) out.emplace_back(name);
        return out;
    }
};

TEST_F(SavePictureTest, ThePictureShowsTheDollOnDisplayAndHerArrowsButNoneOfTheControls) {
    g.press(SmallPhotoGame::NEXT.centre());
    g.press(SmallPhotoGame::NEXT.centre());
    ASSERT_EQ(g.root().initialCount, 2);
    // The two arrow presses made clicks of their own, and clearing them leaves the save's click to
    // be counted.
    g.sound().clearRecords();
    clickSave();
    EXPECT_EQ(g.plays("clk"), 1u);
    ASSERT_EQ(g.saves().offers().size(), 1u);
    EXPECT_EQ(g.saves().offers()[0].name, "tavirelle.jpg");
    ASSERT_NE(g.root().file, nullptr);
    const BitmapData saved = lastPicture();
    ASSERT_EQ(saved.width(), 800);
    ASSERT_EQ(saved.height(), 600);

    // The first doll's dress is 0xa02020, which is 32 away from 0xc04040 in each channel and so
    // well outside the tolerance of 12.
    EXPECT_TRUE(near(pixel(saved, SmallPhotoGame::DRESS.centre()), SmallPhotoGame::dressColour(4)))
        << "the third doll's dress, not the first's";
    EXPECT_TRUE(near(pixel(saved, SmallPhotoGame::PREVIOUS.centre()), SmallPhotoGame::PREVIOUS.rgb));
    EXPECT_TRUE(near(pixel(saved, SmallPhotoGame::NEXT.centre()), SmallPhotoGame::NEXT.rgb));
    // The map is copied so that the mute button, which is kept apart from the show page's own
    // controls, can be added as the ninth.
    std::map<std::string, PartPlace> controls = SmallPhotoGame::SHOW_CONTROLS;
    controls.emplace("mute_btn", SmallPhotoGame::MUTE);
    for (const auto& [name, place] : controls)
        EXPECT_TRUE(near(pixel(saved, place.centre()), 0xffffff)) << name << " is in the picture";

    // Apart from JPEG's loss, the picture is the page drawn without the nine controls on white.
    for (std::string_view name : HIDDEN_IN_PICTURE)
        g.at(name).setVisible(false);
    const BitmapData expected = drawObjectToBitmap(g.root(), 800, 600, 0xffffffff);
    // Every third pixel of every third row is compared, 267 by 200 points. The tolerance is wider
    // here because the points also fall on the edges of squares, where JPEG blurs most.
    int far = 0;
    for (int y = 0; y < 600; y += 3)
        for (int x = 0; x < 800; x += 3)
            far += !near(expected.pixel(x, y) & 0xffffff, saved.pixel(x, y) & 0xffffff, 40);
    EXPECT_EQ(far, 0) << "pixels unlike the page drawn without its controls";
}

TEST_F(SavePictureTest, AfterTheSaveEveryControlIsBackAndTheOffStagePairStaysOff) {
    clickSave();
    EXPECT_TRUE(hiddenControls().empty());
    // On a first visit t3 and t4 are the pair moved away. Making them visible again after the save
    // must not bring them back on stage.
    EXPECT_EQ(g.at("t3").x(), THUMB_OFF_STAGE_X);
    EXPECT_EQ(g.at("t4").x(), THUMB_OFF_STAGE_X);
    EXPECT_NE(g.at("t1").x(), THUMB_OFF_STAGE_X);
}

TEST_F(SavePictureTest, ACancelledOrFailedSaveChangesNothingAndTheButtonSavesAgain) {
    const std::pair<const char*, SaveOutcome> outcomes[] = {
        {"cancelled", SaveOutcome::cancelled()}, {"failed", SaveOutcome::failed("the disk is full")}};
    std::size_t offers = 0;
    for (const auto& [what, outcome] : outcomes) {
        SCOPED_TRACE(what);
        g.saves().respondWith(outcome);
        // Moving on from the first doll makes initialCount nonzero, so a save that reset the page
        // would be noticed.
        g.press(SmallPhotoGame::NEXT.centre());
        const int shown = g.root().initialCount;
        // Holding the old request keeps its memory from being reused, so a different pointer
        // really means a different request.
        const std::shared_ptr<SaveRequest> before = g.root().file;
        clickSave();
        EXPECT_EQ(g.saves().offers().size(), ++offers);
        EXPECT_NE(g.root().file, before) << "every save has a request of its own";
        g.frames(2); // the outcome arrives
        EXPECT_TRUE(hiddenControls().empty());
        EXPECT_EQ(g.root().initialCount, shown);
        EXPECT_EQ(g.root().currentLabel(), "showpage");
    }
    g.saves().respondWith(SaveOutcome::saved("/tmp/tavirelle.jpg"));
    clickSave();
    EXPECT_EQ(g.saves().offers().size(), offers + 1);
    // Each of the two rounds pressed the next arrow once, which leaves the third doll on display.
    ASSERT_EQ(g.root().initialCount, 2);
    EXPECT_TRUE(near(pixel(lastPicture(), SmallPhotoGame::DRESS.centre()), SmallPhotoGame::dressColour(4)))
        << "the doll the arrows moved to";
}

TEST_F(SavePictureTest, SavingWorksOnlyOnAFullClick) {
    const Point save = SmallPhotoGame::SHOW_CONTROLS.at("saveBtn").centre();
    // The events are queued by hand because press() releases where it pressed. Here the button
    // goes down on the save button and comes up at (400, 20), where the page has nothing.
    g.move(save);
    g.runtime().queueInput({InputEvent::Kind::PointerDown, save, 0});
    g.runtime().queueInput({InputEvent::Kind::PointerMove, {400, 20}, 0});
    g.runtime().queueInput({InputEvent::Kind::PointerUp, {400, 20}, 0});
    g.runtime().deliverInput();
    EXPECT_TRUE(g.saves().offers().empty()) << "released off the button";
    // A full click afterwards shows that the abandoned press has not left the button stuck.
    clickSave();
    EXPECT_EQ(g.saves().offers().size(), 1u);
}

} // namespace
} // namespace tav::game
