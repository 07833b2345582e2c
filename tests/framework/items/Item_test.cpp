// Items and their functionalities: attaching (in place of one of the same type), when activation runs,
// the item and null as the functionality's item, reload, callbacks with the item first, and switching
// that fails.
#include "framework/entity/StageFixture.h"
#include "framework/items/Item.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tav::fw {
namespace {

using Lines = std::vector<std::string>;

/// Logs what happens to it; can be made to fail when switched on.
class Recorder : public ItemFunctionality {
    TAV_OBJECT_CLASS(Recorder, tav::fw::ItemFunctionality, "tests")

  public:
    static constexpr const char* CB_TYPE_PING = "CB_TYPE_PING";
    // The log is held by reference and belongs to the fixture, so a recorder must not outlive it.
    // Several recorders write to the same list, which is what makes their relative order visible.
    Recorder(std::string type, Lines& log) : _log(log) {
        _type = std::move(type);
        cm.addTypes(CB_TYPE_PING);
    }
    void activate() override {
        // Throwing before the base call leaves the functionality inactive and writes no line.
        if (failing) throw std::runtime_error("cannot switch on");
        ItemFunctionality::activate();
        _log.push_back(_type + ".activate");
    }
    void deActivate() override {
        ItemFunctionality::deActivate();
        _log.push_back(_type + ".deActivate");
    }
    bool ping(const Value& extra) {
        // Only the extra value is passed here; callBack puts the item in front, so a callback
        // finds the item at index 0 and this value at index 1.
        const Value args[] = {extra};
        return callBack(CB_TYPE_PING, Args(args));
    }
    bool failing = false;

  protected:
    void init() override { _log.push_back(_type + ".init"); }
    void clear() override { _log.push_back(_type + ".clear"); }

  private:
    Lines& _log;
};

class ItemTest : public test::StageFixture {
  protected:
    std::shared_ptr<Recorder> recorder(const char* type) { return std::make_shared<Recorder>(type, log); }
    Lines log;
};

TEST_F(ItemTest, ActivationFollowsTheItemsCreations) {
    auto item = Entity::make<Item>();
    auto later = recorder("later"), manual = recorder("manual");
    item->addFunctionality(later);
    // With false the functionality is initialized at once like the other, but the item's creation
    // does not switch it on; it waits for activateFunctionality.
    item->addFunctionality(manual, false);
    EXPECT_EQ(log, (Lines{"later.init", "manual.init"}));
    stage().addChild(item);
    frames(1);
    EXPECT_EQ(log, (Lines{"later.init", "manual.init", "later.activate"}));
    EXPECT_FALSE(manual->isActive());
    item->activateFunctionality("manual");
    // A type that the item does not have is ignored.
    item->activateFunctionality("nothing of this type");
    EXPECT_TRUE(manual->isActive());

    // Added to a created item, it is activated at once.
    auto now = recorder("now");
    item->addFunctionality(now);
    EXPECT_TRUE(now->isActive());
}

TEST_F(ItemTest, AFunctionalityTakesOnlyAnItemThatListsIt) {
    auto item = Entity::make<Item>();
    auto r = recorder("r");
    r->setItem(item.get());
    EXPECT_EQ(r->item(), nullptr) << "not listed by that item";
    item->addFunctionality(r, false);
    EXPECT_EQ(r->item(), item.get());
    log.clear();
    // Taking the item away calls deActivate before clear, even though this recorder was never
    // switched on.
    r->setItem(nullptr);
    EXPECT_EQ(log, (Lines{"r.deActivate", "r.clear"}));
}

TEST_F(ItemTest, ReloadSwitchesOffAndOnAroundTheFunctionOnlyWhileActive) {
    auto item = Entity::make<Item>();
    auto r = recorder("r");
    item->addFunctionality(r, false);
    log.clear();
    const Function step = Function::make([this] { log.push_back("step"); });
    // While inactive, reload just runs the function and gives the single first "step". After
    // activation the same call gives r.deActivate, step, r.activate.
    r->reload(step);
    item->activateFunctionality("r");
    r->reload(step);
    EXPECT_EQ(log, (Lines{"step", "r.activate", "r.deActivate", "step", "r.activate"}));
}

TEST_F(ItemTest, CallbacksGetTheItemFirstAndFailedSwitchingIsIgnored) {
    auto item = Entity::make<Item>();
    item->setName("hat");
    auto r = recorder("r");
    item->addFunctionality(r, false);
    std::string seen;
    r->addCB(Recorder::CB_TYPE_PING, Function::make([&seen](Args a) {
                 seen = a[0].displayAs<Item>()->name() + " " + a[1].toString();
                 return false;
             }));
    // The callback's false comes back through callBack as the result of ping.
    EXPECT_FALSE(r->ping("ok"));
    EXPECT_EQ(seen, "hat ok");

    r->failing = true;
    // The exception from activate must not come out of this call; the item carries on and the
    // recorder simply stays inactive.
    item->activateAllFunctionalities();
    EXPECT_FALSE(r->isActive());
}

} // namespace
} // namespace tav::fw
