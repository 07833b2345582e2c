// The wardrobe in the real game on the real art: every item of every page chosen and taken off by a tap,
// the doll's layer rules on its own art, and the dressed, made-up doll walking on to the camera screen as
// the same object. With the golden image of a full outfit.
#include "dressup/WardrobePanel.h"
#include "support/GameSession.h"
#include "support/GoldenImage.h"

#include <gtest/gtest.h>

namespace tav::game {
namespace {

using test::GameSession;

class WardrobeGameTest : public ::testing::Test {
  protected:
    GameSession s;

    // Waits for "tweedsfun" because the screen answers no taps until its transition is over.
    void enterWardrobe() {
        s.root().level = 2;
        s.root().gotoAndStop("levelselect");
        s.root().Levelupfun();
        ASSERT_EQ(s.root().currentLabel(), "gamepage2");
        ASSERT_TRUE(s.runUntil([&] { return s.logged("tweedsfun"); }, 30));
    }
    // The panel wraps round, so `next2` alone reaches any page from any other. The count limits
    // the taps to PANEL_PAGES, and a panel that never arrives fails the assertion and does not
    // loop on.
    void toPage(int page) {
        for (int n = 0; n < PANEL_PAGES && s.frameOf("bg/panel") != page; ++n)
            s.play("tap next2");
        ASSERT_EQ(s.frameOf("bg/panel"), page);
    }
    void choose(const std::string& item) { s.play("tap bg/panel/" + item); }
    // Reads the object's own flag only. A missing object counts as not shown.
    bool shown(std::string_view path) {
        DisplayObject* o = s.find(path);
        return o && o->visible();
    }
};

TEST_F(WardrobeGameTest, EveryItemOfEveryPageIsChosenAndTakenOffByATap) {
    enterWardrobe();
    // Indexed by the page's frame, so entry 0 is a filler: pages 1 and 2 hold dresses, pages 3 and
    // 4 hair. Later pages take the first layer of the item's own field, since one accessory page
    // serves several fields.
    const char* layerOf[] = {"", "doll/dress", "doll/dress", "doll/hair", "doll/hair"};
    for (const PanelPage& page : PANEL) {
        toPage(page.frame);
        for (int n = page.first; n <= page.last; ++n) {
            SCOPED_TRACE(page.item(n));
            const OutfitField& field = fieldFor(page.category, n);
            choose(page.item(n));
            EXPECT_EQ(s.root().dressupArray1.*(field.frame), n);
            const std::string layer =
                page.frame <= 4 ? layerOf[page.frame] : "doll/" + std::string(field.layers[0]);
            EXPECT_EQ(s.frameOf(layer), n);
            EXPECT_EQ(s.find("bg/panel/" + page.item(n))->filters().size(), 1u) << "a chosen item glows";
            choose(page.item(n));
            // Comparing the whole record shows that the second tap restored the item's own field
            // and left the other five at their defaults.
            EXPECT_EQ(s.root().dressupArray1, DressRecord{});
            EXPECT_TRUE(s.find("bg/panel/" + page.item(n))->filters().empty());
        }
    }
    EXPECT_EQ(s.frameOf("doll/acc1"), 23);
}

TEST_F(WardrobeGameTest, TheFrontPartOnTheRealDollFollowsWhicheverOfHairAndBagActedLast) {
    enterWardrobe();
    choose("dress4");
    toPage(5);
    choose("acc10");
    EXPECT_TRUE(shown("doll/facc1"));
    EXPECT_EQ(s.frameOf("doll/facc1"), 10);
    toPage(3);
    choose("hair3");
    // Hairstyle 3 hides the front part although bag 10 is still chosen. Hairstyle 10 brings it
    // back on the bag's frame 10, and bag 15 then hides it again and shows `bhand` in its place.
    EXPECT_FALSE(shown("doll/facc1"));
    toPage(4);
    choose("hair10");
    EXPECT_TRUE(shown("doll/facc1"));
    EXPECT_EQ(s.frameOf("doll/hair/hair"), 4) << "hairstyle 10's part takes the dress on";
    toPage(2);
    choose("dress11");
    // The hair is not chosen again here: changing the dress from 4 to 11 must by itself move the
    // nested part from frame 4 to 11.
    EXPECT_EQ(s.frameOf("doll/hair/hair"), 11);
    toPage(6);
    choose("acc15");
    EXPECT_FALSE(shown("doll/facc1"));
    EXPECT_TRUE(shown("doll/bhand"));
}

TEST_F(WardrobeGameTest, TheDressedDollWalksOnToTheCameraAsTheSameObjectWithHerMakeup) {
    // Written before the entry, so the doll has to take the make-up from her record. Record 1 is
    // the one that `done` fills below.
    MakeUpRecord& makeUp = s.root().dollRecords[1].makeUp;
    makeUp.lipFrame = 5;
    makeUp.rougeFrame = 3;
    makeUp.cheek1Opacity = 1;
    makeUp.cheek2Opacity = 0.5;
    enterWardrobe();
    choose("dress7");
    toPage(4);
    choose("hair12");
    toPage(5);
    choose("acc2");
    choose("acc9");
    choose("acc11");
    toPage(6);
    choose("acc21");
    // The pointer goes to a corner first, so that no item is lit by hovering when the picture is
    // compared.
    s.play("move 780 590\nwait 20"); // the sparkles play out
    EXPECT_TRUE(test::matchesGolden(s.picture(), "screen-wardrobe-dressed", {3, 40}));

    // Kept only to compare addresses after the change of screen.
    const DisplayObject* doll = s.find("doll");
    s.play("tap done");
    EXPECT_EQ(s.root().currentLabel(), "gamepage3");
    // The fields run dress, hair, acc, acc1, acc2, acc3. Accessory 11 therefore stands last, after
    // 21, although it was chosen earlier.
    EXPECT_EQ(*s.root().dollRecords[1].dress, (DressRecord{7, 12, 2, 9, 21, 11}));
    // Entering the wardrobe logged the first "tweedsfun", so only a count of 2 shows that the
    // camera's own transition has ended.
    ASSERT_TRUE(s.runUntil([&] { return s.root().currentFrame() == 7 && s.count("tweedsfun") == 2; }, 30));
    EXPECT_EQ(s.find("doll"), doll) << "the camera shows the wardrobe's own doll";
    EXPECT_EQ(s.frameOf("doll/dress"), 7);
    EXPECT_EQ(s.frameOf("doll/dress1"), 7);
    EXPECT_EQ(s.frameOf("doll/hair"), 12);
    EXPECT_EQ(s.frameOf("doll/bhair"), 12);
    EXPECT_EQ(s.frameOf("doll/acc"), 2);
    EXPECT_EQ(s.frameOf("doll/acc1"), 9);
    EXPECT_EQ(s.frameOf("doll/acc2"), 21);
    EXPECT_EQ(s.frameOf("doll/acc3"), 11);
    EXPECT_EQ(s.frameOf("doll/hand1"), 2);
    EXPECT_EQ(s.frameOf("doll/doll/tat/lips"), 5);
    EXPECT_EQ(s.frameOf("doll/doll/tat/rouge"), 3);
    EXPECT_EQ(s.find("doll/doll/tat/rouge/r2")->alpha(), 0.5);
    EXPECT_EQ(s.find("bg"), nullptr);
}

} // namespace
} // namespace tav::game
