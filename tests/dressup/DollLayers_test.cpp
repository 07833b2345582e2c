// The doll's layer clips on a small doll built in code: the dress's hand and hairstyle 10's part that
// follows it, `facc1` shown and hidden by whichever of hair and bag acted last, the bag's hand, and dressing
// a whole doll from an outfit.
#include "dressup/DollLayers.h"
#include "dressup/SmallDoll.h"
#include "makeover/DollDressing.h"
#include "platform/display/ClassInfo.h"

#include <gtest/gtest.h>

namespace tav::game {
namespace {

class DollLayersTest : public ::testing::Test {
  protected:
    std::shared_ptr<ClipLibrary> library = ClipLibrary::make();
    std::shared_ptr<Clip> doll;

    DollLayersTest() {
        test::addSmallDoll(*library);
        doll = library->create("Doll");
    }
    Clip& part(std::string_view name) { return *doll->getChildAs<Clip>(name); }
    void send(std::string_view name, int frame) { part(name).gotoAndStop(frame); }
    bool shown(std::string_view name) { return part(name).visible(); }
    Clip* innerHair() { return part("hair").getChildAs<Clip>("hair"); }
};

TEST_F(DollLayersTest, TheClassesAreTheLayersSymbolClassesAndNeverPlayOn) {
    EXPECT_NE(dynamic_cast<dress*>(&part("dress")), nullptr);
    EXPECT_NE(dynamic_cast<hairf*>(&part("hair")), nullptr);
    EXPECT_NE(dynamic_cast<AccessoriesBag*>(&part("acc1")), nullptr);
    for (const char* cls : {"dress", "hairf", "AccessoriesBag"})
        EXPECT_NE(ClassRegistry::global().find(cls), nullptr) << cls;
    // A layer that is told to play still stops on the frame it reaches.
    for (const char* name : {"dress", "hair", "acc1"}) {
        part(name).gotoAndPlay(3);
        EXPECT_FALSE(part(name).isPlaying()) << name;
    }
}

TEST_F(DollLayersTest, DressSevenAloneTakesTheSecondHandPose) {
    for (int frame : {7, 1, 7, 2, 12, 6, 8}) {
        send("dress", frame);
        EXPECT_EQ(part("hand1").currentFrame(), frame == 7 ? 2 : 1) << "dress " << frame;
    }
}

TEST_F(DollLayersTest, HairstyleTensPartFollowsTheDressWhicheverComesFirst) {
    send("dress", 4);
    send("hair", 10);
    ASSERT_NE(innerHair(), nullptr);
    EXPECT_EQ(innerHair()->currentFrame(), 4) << "the hair takes the dress it finds";
    send("dress", 9);
    EXPECT_EQ(innerHair()->currentFrame(), 9) << "a new dress moves the part along";
    send("dress", 1);
    EXPECT_EQ(innerHair()->currentFrame(), 1);
    send("hair", 3);
    EXPECT_EQ(innerHair(), nullptr);
    send("dress", 5); // with no hairstyle 10 on, the dress leaves the hair alone
    EXPECT_EQ(part("hair").currentFrame(), 3);
}

// facc1 is shown by hairstyle 10 and bag 10, hidden by every other hairstyle and by bags 8, 9, 14, 15 and
// none; other bags leave it as it was. Its frame is always the bag's.
TEST_F(DollLayersTest, TheFrontPartIsWhateverHairOrBagSetLast) {
    struct Step {
        const char* layer;
        int frame;
        bool faccShown;
        int faccFrame;
    };
    const Step steps[] = {
        {"acc1", 10, true, 10}, {"hair", 3, false, 10},  {"hair", 10, true, 10}, {"acc1", 8, false, 8},
        {"hair", 10, false, 8}, {"hair", 12, false, 8},  {"hair", 10, true, 8},  {"acc1", 23, false, 23},
        {"hair", 2, false, 23}, {"acc1", 10, true, 10},  {"acc1", 3, true, 3},   {"hair", 5, false, 3},
        {"acc1", 3, false, 3},  {"acc1", 15, false, 15}, {"hair", 10, true, 15},
    };
    int n = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(::testing::Message() << "step " << ++n << ": " << step.layer << " to " << step.frame);
        send(step.layer, step.frame);
        EXPECT_EQ(shown("facc1"), step.faccShown);
        EXPECT_EQ(part("facc1").currentFrame(), step.faccFrame);
    }
}

TEST_F(DollLayersTest, OnlyBagFifteenShowsTheHandThatHoldsIt) {
    send("acc1", 15);
    EXPECT_TRUE(shown("bhand"));
    send("acc1", 4); // a frame with no rule of its own
    EXPECT_TRUE(shown("bhand"));
    for (int bag : {8, 9, 10, 14, 23}) {
        send("acc1", 15);
        send("acc1", bag);
        EXPECT_FALSE(shown("bhand")) << "bag " << bag;
    }
}

TEST_F(DollLayersTest, DressingADollAppliesEveryLayersRule) {
    dressDoll(*doll, DressRecord{7, 10, 3, 15, 20, 11});
    EXPECT_EQ(part("dress").currentFrame(), 7);
    EXPECT_EQ(part("dress1").currentFrame(), 7);
    EXPECT_EQ(part("hair").currentFrame(), 10);
    EXPECT_EQ(part("bhair").currentFrame(), 10);
    EXPECT_EQ(part("acc").currentFrame(), 3);
    EXPECT_EQ(part("acc1").currentFrame(), 15);
    EXPECT_EQ(part("acc2").currentFrame(), 20);
    EXPECT_EQ(part("acc3").currentFrame(), 11);
    EXPECT_EQ(part("hand1").currentFrame(), 2);
    EXPECT_EQ(innerHair()->currentFrame(), 7) << "the dress goes on before the hair";
    EXPECT_FALSE(shown("facc1")) << "the bag comes after the hair and hides it";
    EXPECT_TRUE(shown("bhand"));

    // A second outfit with the same hairstyle: the hair does not move, the dress takes its part along.
    dressDoll(*doll, DressRecord{3, 10, 23, 23, 23, 23});
    EXPECT_EQ(innerHair()->currentFrame(), 3);
    EXPECT_EQ(part("hand1").currentFrame(), 1);
    EXPECT_FALSE(shown("bhand"));
}

TEST(DollLayersAloneTest, LayersWithoutTheirSiblingsAreSkipped) {
    auto library = ClipLibrary::make();
    test::addSmallDoll(*library, {"hair", "acc1", "dress"});
    auto doll = library->create("Doll");
    ASSERT_NE(doll, nullptr);
    dressDoll(*doll, DressRecord{7, 10, 1, 10, 12, 11});
    EXPECT_EQ(doll->getChildAs<Clip>("hair")->getChildAs<Clip>("hair")->currentFrame(), 7);
    dressDoll(*doll, DressRecord{});
    EXPECT_EQ(doll->getChildAs<Clip>("acc1")->currentFrame(), 23);

    // A layer on its own, with no doll around it at all.
    auto bag = library->create("Bag");
    bag->gotoAndStop(15);
    EXPECT_EQ(bag->currentFrame(), 15);
}

} // namespace
} // namespace tav::game
