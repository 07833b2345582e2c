// The wardrobe screen on a small library built in code: the entry's default outfit, choosing and
// un-choosing by page, the accessory fields, the sparkles, paging both ways, the glows and the done button.
#include "dressup/SmallWardrobe.h"
#include "dressup/WardrobePanel.h"
#include "platform/events/MouseEvent.h"

#include <gtest/gtest.h>

namespace tav::game {

// googletest finds this overload through the namespace of its argument, so it must stay outside
// the unnamed namespace. A failed comparison then prints six numbers in field order, such as "1,
// 1, 23, 23, 23, 23".
void PrintTo(const DressRecord& r, std::ostream* os) {
    *os << r.dressFrame << ", " << r.hairFrame << ", " << r.accFrame << ", " << r.acc1Frame << ", "
        << r.acc2Frame << ", " << r.acc3Frame;
}

namespace {

using test::SmallWardrobe;

// Dress and hair rest on frame 1. Accessories are numbered 1 to 22, so their layers rest on frame
// 23, just past the last item.
const DressRecord NOTHING_CHOSEN{1, 1, 23, 23, 23, 23};

class WardrobeScreenTest : public ::testing::Test {
  protected:
    SmallWardrobe w;

    // The root's live record, not a copy, so each call sees what the latest tap has done.
    DressRecord& outfit() { return w.root().dressupArray1; }
    /// The doll's layers, as a record (checking that the layers of one field agree).
    DressRecord dollLayers() {
        // Dress and hair are each drawn on two layers that must stand on the same frame. A
        // mismatch is reported here, and the record then carries the first layer's frame.
        EXPECT_EQ(w.frameOf("doll/dress"), w.frameOf("doll/dress1"));
        EXPECT_EQ(w.frameOf("doll/hair"), w.frameOf("doll/bhair"));
        return {w.frameOf("doll/dress"), w.frameOf("doll/hair"), w.frameOf("doll/acc"),
                w.frameOf("doll/acc1"),  w.frameOf("doll/acc2"), w.frameOf("doll/acc3")};
    }
    void choose(const std::string& item) { w.play("tap bg/panel/" + item); }
    // Pages forward only and taps nothing if the page is already shown. The target has to be one
    // of the panel's pages, 1 to 6, since reaching it is the only way out of the loop.
    void page(int target) {
        while (w.frameOf("bg/panel") != target)
            w.play("tap next2");
    }
    bool glows(const std::string& item) {
        DisplayObject* o = w.find("bg/panel/" + item);
        // Exactly one filter is asked for, so an item that is both chosen and hovered must not
        // collect a second glow.
        return o && o->filters().size() == 1;
    }
    /// The glowing items of the page shown.
    std::vector<std::string> glowing() {
        std::vector<std::string> out;
        // Page 1 is entry 0 of PANEL, so the panel has to be standing on one of its pages when
        // this is called.
        const PanelPage& p = PANEL[static_cast<std::size_t>(w.frameOf("bg/panel") - 1)];
        for (int n = p.first; n <= p.last; ++n)
            if (glows(p.item(n))) out.push_back(p.item(n));
        return out;
    }
    // Fails on a null pointer if the screen lacks `cont`, so only tests with the full art may call
    // it.
    Container& cont() { return *w.find("cont")->asContainer(); }
};

TEST_F(WardrobeScreenTest, EveryEntryStartsFromTheDefaultOutfitWithTheScreensGlow) {
    // Every number here differs from its default, in the root's record as well as in the doll's.
    // An entry that kept or reloaded either one would show up in the checks below.
    w.root().dressupArray1 = DressRecord{4, 5, 6, 8, 12, 11};
    w.root().dollRecords[1].dress = DressRecord{4, 5, 6, 8, 12, 11};
    w.root().tempNo1 = 3;
    w.root().glow1 = GlowFilter{};
    // Stops short of the end of the transition, so that the taps further down reach a screen that
    // is not yet live.
    w.enterWardrobe(SmallWardrobe::Until::Entered);
    EXPECT_EQ(outfit(), NOTHING_CHOSEN) << "an earlier outfit of the doll is never reloaded";
    EXPECT_EQ(dollLayers(), NOTHING_CHOSEN);
    EXPECT_EQ(w.root().tempNo1, 0);
    EXPECT_EQ(w.root().glow1.color, 0xFFFFFFu);
    EXPECT_EQ(w.root().glow1.strength, 6);
    EXPECT_EQ(w.root().glow1.quality, 5);
    auto* doll = w.find("doll")->asContainer();
    EXPECT_FALSE(doll->mouseEnabled());
    EXPECT_FALSE(doll->mouseChildren());
    EXPECT_EQ(w.frameOf("bg/panel"), 1);

    // Before the transition ends nothing answers.
    choose("dress3");
    w.play("tap next2");
    EXPECT_EQ(outfit(), NOTHING_CHOSEN);
    EXPECT_EQ(w.frameOf("bg/panel"), 1);
    // A refused tap makes no click sound either.
    EXPECT_EQ(w.clicks(), 0u);
    ASSERT_TRUE(w.runUntil([&] { return w.logged("tweedsfun"); }, 30));
    choose("dress3");
    EXPECT_EQ(outfit().dressFrame, 3);

    // The next doll's visit starts bare again, on a new doll.
    w.play("tap done");
    // Set by hand because the wardrobe itself does not raise it. The doll of the first visit wore
    // dress 3, so the bare outfit expected below cannot be left over from her.
    w.root().innerLevel = 2;
    w.enterWardrobe();
    EXPECT_EQ(outfit(), NOTHING_CHOSEN);
    EXPECT_EQ(dollLayers(), NOTHING_CHOSEN);
}

TEST_F(WardrobeScreenTest, ChoosingAnItemAgainTakesItOff) {
    w.enterWardrobe();
    choose("dress5");
    EXPECT_EQ(outfit().dressFrame, 5);
    // `sno` takes the number of the item just tapped.
    EXPECT_EQ(w.root().sno, 5);
    EXPECT_EQ(dollLayers().dressFrame, 5);
    EXPECT_EQ(glowing(), std::vector<std::string>{"dress5"});
    choose("dress2");
    EXPECT_EQ(outfit().dressFrame, 2) << "a new dress replaces the old one";
    EXPECT_EQ(glowing(), std::vector<std::string>{"dress2"});
    choose("dress2");
    EXPECT_EQ(outfit(), NOTHING_CHOSEN);
    EXPECT_EQ(dollLayers(), NOTHING_CHOSEN);
    EXPECT_TRUE(glowing().empty());
    // Three taps give three clicks: taking an item off sounds the same as putting it on.
    EXPECT_EQ(w.clicks(), 3u);

    page(3);
    choose("hair9");
    EXPECT_EQ(outfit().hairFrame, 9);
    EXPECT_EQ(dollLayers().hairFrame, 9);
    choose("hair9");
    EXPECT_EQ(outfit().hairFrame, 1);
    EXPECT_EQ(dollLayers().hairFrame, 1);
}

// Every accessory goes to its own field, shows on its layer and sparkles at its field's point; choosing it
// again takes it off.
TEST_F(WardrobeScreenTest, EachAccessoryHasItsFieldLayerAndSparkle) {
    // Ties together the three things an accessory decides: the record's field, as a pointer to
    // member, the doll's layer and the point of the sparkle.
    struct Field {
        int DressRecord::*frame;
        const char* layer;
        Point sparkle;
    };
    const Field acc{&DressRecord::accFrame, "doll/acc", {580, 221}};
    const Field bag{&DressRecord::acc1Frame, "doll/acc1", {573, 321}};
    const Field acc2{&DressRecord::acc2Frame, "doll/acc2", {580, 163}};
    const Field acc3{&DressRecord::acc3Frame, "doll/acc3", {574, 118}};
    // Indexed by accessory number, with entry 0 as a filler. Numbers 1 to 7 go to `acc`, 8 to 10
    // and 14 to 15 to `bag`, 11 to `acc3`, and 12, 13 and 16 to 22 to `acc2`. The fields thus do
    // not follow the pages.
    const Field* fields[23] = {nullptr, &acc,  &acc,  &acc,  &acc,  &acc,  &acc, &acc,
                               &bag,    &bag,  &bag,  &acc3, &acc2, &acc2, &bag, &bag,
                               &acc2,   &acc2, &acc2, &acc2, &acc2, &acc2, &acc2};
    w.enterWardrobe();
    page(5);
    for (int n = 1; n <= 22; ++n) {
        SCOPED_TRACE(::testing::Message() << "accessory " << n);
        // Accessories 1 to 11 are on page 5. The rest are on page 6, so the page is turned once,
        // on the way.
        if (n == 12) page(6);
        const Field& f = *fields[n];
        // Read afresh for each accessory because earlier sparkles stay in the holder. The old
        // count is also the index at which the new sparkle must appear.
        const int sparkles = cont().numChildren();
        choose("acc" + std::to_string(n));
        EXPECT_EQ(outfit().*(f.frame), n);
        EXPECT_EQ(w.frameOf(f.layer), n);
        ASSERT_EQ(cont().numChildren(), sparkles + 1);
        DisplayObject* sparkle = cont().getChildAt(sparkles);
        // `Glitr1` refers to the newest sparkle, not to the first one.
        EXPECT_EQ(sparkle, w.root().Glitr1.get());
        EXPECT_EQ((Point{sparkle->x(), sparkle->y()}), f.sparkle);
        choose("acc" + std::to_string(n));
        EXPECT_EQ(outfit(), NOTHING_CHOSEN);
        EXPECT_EQ(w.frameOf(f.layer), 23);
    }
}

TEST_F(WardrobeScreenTest, DressAndHairSparkleAtTheirPointsAndTheSparklesStay) {
    w.enterWardrobe();
    choose("dress4");
    page(3);
    choose("hair6");
    ASSERT_EQ(cont().numChildren(), 2);
    EXPECT_EQ((Point{cont().getChildAt(0)->x(), cont().getChildAt(0)->y()}), (Point{574, 313}));
    EXPECT_EQ((Point{cont().getChildAt(1)->x(), cont().getChildAt(1)->y()}), (Point{586, 130}));
    // Longer than the sparkle's four frames, so both sparkles have come to rest on their stop
    // frame before they are checked.
    w.play("wait 10");
    EXPECT_EQ(cont().numChildren(), 2) << "a sparkle plays out and stays until the screen is left";
    EXPECT_EQ(cont().getChildAt(0)->asClip()->currentFrame(), 4);
}

TEST_F(WardrobeScreenTest, AccessoriesOfOneFieldReplaceEachOtherAndOfTwoFieldsGlowTogether) {
    w.enterWardrobe();
    page(5);
    choose("acc3");
    choose("acc5");
    EXPECT_EQ(outfit().accFrame, 5);
    EXPECT_EQ(w.frameOf("doll/acc"), 5);
    EXPECT_EQ(glowing(), std::vector<std::string>{"acc5"});
    choose("acc8");
    // Accessory 8 goes to `acc1` while 5 stays in `acc`, so the two are worn together. Accessory 3
    // shared a field with 5 and is gone.
    EXPECT_EQ(outfit(), (DressRecord{1, 1, 5, 8, 23, 23}));
    EXPECT_EQ(glowing(), (std::vector<std::string>{"acc5", "acc8"}));
    choose("acc11");
    EXPECT_EQ(glowing(), (std::vector<std::string>{"acc5", "acc8", "acc11"}));
    w.play("tap next2");
    EXPECT_TRUE(glowing().empty()) << "page 6 shows none of them";
    choose("acc13");
    EXPECT_EQ(glowing(), std::vector<std::string>{"acc13"});
    // The glows left the view with page 5, but the choices did not leave the record: 13 joins 5, 8
    // and 11 in its own field.
    EXPECT_EQ(outfit(), (DressRecord{1, 1, 5, 8, 13, 11}));
}

TEST_F(WardrobeScreenTest, PagingWrapsBothWaysAndEveryPageComesAliveWithItsGlows) {
    w.enterWardrobe();
    choose("dress6");
    w.play("tap next1");
    EXPECT_EQ(w.frameOf("bg/panel"), 6) << "before page 1 comes page 6";
    // `tempNo1` follows the panel's page: 6 after stepping back from page 1, then 1 after stepping
    // forward again.
    EXPECT_EQ(w.root().tempNo1, 6);
    choose("acc20");
    EXPECT_EQ(outfit().acc2Frame, 20);
    EXPECT_EQ(glowing(), std::vector<std::string>{"acc20"});
    w.play("tap next2");
    EXPECT_EQ(w.frameOf("bg/panel"), 1) << "after page 6 comes page 1";
    EXPECT_EQ(w.root().tempNo1, 1);
    EXPECT_EQ(glowing(), std::vector<std::string>{"dress6"}) << "the new page's items glow as chosen";

    // Indexed by page minus 1. Page 3 lists hair3 because the loop chooses it the first time it
    // gets there.
    const std::vector<std::vector<std::string>> glowsByPage{{"dress6"}, {}, {"hair3"}, {}, {}, {"acc20"}};
    choose("dress6"); // off, and on again below from its page
    choose("dress6");
    for (int step = 1; step <= 12; ++step) {
        const bool forward = step <= 6;
        w.play(forward ? "tap next2" : "tap next1");
        // Step 1 gives page 2, step 5 page 6, and step 6 wraps to 6 % 6 + 1 = 1. Step 7 turns back
        // from page 1 to page 6, and step 12 ends on page 1.
        const int expected = forward ? step % 6 + 1 : 6 - (step - 7); // 2..6, 1, then 6..1
        SCOPED_TRACE(::testing::Message() << "step " << step);
        ASSERT_EQ(w.frameOf("bg/panel"), expected);
        // Tapped on the forward pass only. Page 3 comes round again at step 10, and a second tap
        // there would take the hair off.
        if (expected == 3 && forward) choose("hair3");
        EXPECT_EQ(glowing(), glowsByPage[static_cast<std::size_t>(expected - 1)]);
    }
    EXPECT_EQ(outfit(), (DressRecord{6, 3, 23, 23, 20, 23}));
}

TEST_F(WardrobeScreenTest, HoverLightsAnyItemAndLeavingKeepsOnlyTheChosen) {
    w.enterWardrobe();
    choose("dress4");
    w.play("move-to bg/panel/dress7");
    EXPECT_TRUE(glows("dress7"));
    EXPECT_TRUE(glows("dress4"));
    // The pointer never crosses empty ground here, so the light has to move over within a single
    // pointer move.
    w.play("move-to bg/panel/dress6");
    EXPECT_TRUE(glows("dress6")) << "from one item straight onto the next";
    EXPECT_FALSE(glows("dress7"));
    // The panel begins at x = 20, so this point is to the left of every item.
    w.play("move 10 590");
    EXPECT_FALSE(glows("dress6"));
    EXPECT_TRUE(glows("dress4"));
    w.play("move-to bg/panel/dress4\nmove 10 590");
    EXPECT_TRUE(glows("dress4")) << "a chosen item keeps its light after the pointer leaves";
    // Items stand 90 apart, so 180 is the third column, where the builder placed dress4.
    EXPECT_EQ(w.find("bg/panel/dress4")->x(), 180) << "hovering moves nothing";
}

TEST_F(WardrobeScreenTest, DoneWithNothingChosenStoresTheDefaultsAndLeavesForTheCamera) {
    w.enterWardrobe();
    w.play("tap done");
    ASSERT_TRUE(w.root().dollRecords[1].dress.has_value());
    // Leaving with nothing chosen still stores a full record of defaults. The doll's entry is not
    // left empty.
    EXPECT_EQ(*w.root().dollRecords[1].dress, NOTHING_CHOSEN);
    EXPECT_EQ(w.root().currentLabel(), "gamepage3");
    EXPECT_EQ(w.root().innerLevel, 1) << "the camera raises it, not the wardrobe";
    EXPECT_EQ(w.clicks(), 1u);
}

TEST_F(WardrobeScreenTest, DoneStoresTheCurrentDollsOutfitAndNothingAnswersAfterIt) {
    // Moves the visit to the third doll, so a `done` that always wrote to record 1 would be caught
    // by the checks on records 1 and 2.
    w.root().innerLevel = 3;
    w.enterWardrobe();
    choose("dress7");
    page(4);
    choose("hair10");
    page(5);
    choose("acc8");
    // What the screen is made of, held past its end.
    std::shared_ptr<DisplayObject> bg = w.find("bg")->shared_from_this();
    std::shared_ptr<DisplayObject> item = w.find("bg/panel/acc2")->shared_from_this();
    std::vector<std::shared_ptr<DisplayObject>> buttons;
    // find() returns plain pointers, and these objects leave the screen with `done`. The shared
    // pointers keep them alive so that their listeners can still be looked at afterwards.
    for (const char* name : {"next1", "next2", "done"})
        buttons.push_back(w.find(name)->shared_from_this());

    w.play("tap done");
    EXPECT_EQ(*w.root().dollRecords[3].dress, (DressRecord{7, 10, 23, 8, 23, 23}));
    EXPECT_FALSE(w.root().dollRecords[1].dress.has_value());
    EXPECT_FALSE(w.root().dollRecords[2].dress.has_value());
    // Each button must have given up its mouse-down listener. The background is checked
    // differently: it and its children no longer take the mouse at all.
    for (const auto& button : buttons)
        EXPECT_FALSE(button->hasEventListener(MouseEvent::MOUSE_DOWN)) << button->name();
    EXPECT_FALSE(bg->asContainer()->mouseEnabled());
    EXPECT_FALSE(bg->asContainer()->mouseChildren());

    // The camera screen carries on with the same doll, dressed as chosen.
    Clip* doll = w.clip("doll");
    ASSERT_NE(doll, nullptr);
    EXPECT_EQ(dollLayers(), (DressRecord{7, 10, 23, 8, 23, 23}));
    EXPECT_EQ(w.frameOf("doll/hand1"), 2);
    // Hairstyle 10's nested part still stands on the frame of dress 7, so the hair matches the
    // dress on the camera screen too.
    EXPECT_EQ(w.frameOf("doll/hair/hair"), 7);
    (void)item;
}

TEST(WardrobeMissingArtTest, WhatTheArtLacksIsNamedOnceAndTheScreenPlaysOn) {
    // Takes out one holder, one library symbol and one button. `next2` stays, so the script below
    // can still turn the page.
    SmallWardrobe w({"cont", "Glitr", "next1"});
    w.enterWardrobe();
    EXPECT_TRUE(w.logged("wardrobe: the screen has no \"cont\"; it plays on without it"));
    EXPECT_TRUE(w.logged("wardrobe: the screen has no \"next1\"; it plays on without it"));
    EXPECT_TRUE(w.logged("wardrobe: the library has no \"Glitr\"; choices make no sparkle"));
    // Counted after the entry has named the three gaps. Two choices that would each have made a
    // sparkle must not add a line.
    const auto lines = w.lines().size();
    w.play("tap bg/panel/dress6\ntap next2\ntap bg/panel/dress9");
    EXPECT_EQ(w.root().dressupArray1.dressFrame, 9);
    EXPECT_EQ(w.frameOf("doll/dress"), 9);
    // With no symbol to create it from, the latest-sparkle reference stays null while the choices
    // themselves go through.
    EXPECT_EQ(w.root().Glitr1, nullptr);
    EXPECT_EQ(w.lines().size(), lines) << "choosing says nothing more";
    w.play("tap done");
    EXPECT_EQ(w.root().dollRecords[1].dress->dressFrame, 9);
}

} // namespace
} // namespace tav::game
