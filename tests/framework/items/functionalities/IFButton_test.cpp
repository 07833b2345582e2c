// The button functionality on a real stage and pointer: what counts as a click, one-click buttons, the
// looks by frame and by scaling, hover on desktop and mobile platforms, sounds, zones and what
// deactivation puts back.
#include "framework/FrameworkClasses.h"
#include "framework/core/EventValue.h"
#include "framework/entity/ZonedEntity.h"
#include "framework/items/Item.h"
#include "framework/items/PointerFixture.h"
#include "framework/items/functionalities/IFButton.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace tav::fw {
namespace {

using Lines = std::vector<std::string>;

// Puts a real button on the stage and records its clicks. The item covers 100 to 200 on both axes,
// so in the tests (150, 150) is a point on it and (10, 10) a point outside. The pointer helpers of
// the base class drive the stage, the stage drives the button, and the button's callback adds a
// line to events, which clicks() counts.
class IFButtonTest : public test::PointerFixture {
  protected:
    /// A one-frame item of 100 by 100 at (100, 100) with an IFButton, created.
    std::shared_ptr<Item> makeButton(const std::function<void(IFButton&)>& configure = {}) {
        auto item = Entity::make<Item>();
        item->addChild(square());
        item->setPosition(100, 100);
        button = std::make_shared<IFButton>();
        // The options are set before the button is attached, so they are already in force when the
        // item is created and the button is switched on.
        if (configure) configure(*button);
        item->addFunctionality(button);
        // Each click records how many sounds had started by then, which makes the order of sound
        // and callback testable.
        button->addCB(IFButton::CB_TYPE_CLICK, Function::make([this](Args a) {
                          // By now the click sound has started.
                          events.push_back("click after " + std::to_string(played().size()) + " sounds");
                          EXPECT_TRUE(a[0].displayAs<Item>());
                          EXPECT_TRUE(eventOf<MouseEvent>(a[1]));
                      }));
        // Being on the stage is not enough; the frame that follows completes the item's creation,
        // and with it the button's activation.
        stage().addChild(item);
        frames(1);
        return item;
    }
    int clicks() const {
        return static_cast<int>(std::count_if(events.begin(), events.end(),
                                              [](const std::string& e) { return e.rfind("click", 0) == 0; }));
    }

    std::shared_ptr<IFButton> button;
    Lines events;
};

TEST_F(IFButtonTest, PressAndReleaseClickOnceAfterTheClickSound) {
    auto item = makeButton();
    EXPECT_TRUE(button->isActive());
    EXPECT_TRUE(item->buttonMode());
    EXPECT_FALSE(item->mouseChildren()) << "the whole item is one target";
    // Moving onto the item starts Hover and the release starts Click before the callback runs, so
    // the callback counts 2.
    tapAt(150, 150);
    EXPECT_EQ(events, (Lines{"click after 2 sounds"})) << "the hover sound, then the click sound";
    EXPECT_EQ(played(), (Lines{"Hover", "Click"}));
}

TEST_F(IFButtonTest, LeavingAndComingBackOnceStillClicksTwiceDoesNot) {
    makeButton();
    moveTo(150, 150);
    press();
    // One roll-out between press and release is tolerated, so this release clicks. The next press
    // begins a new count; two roll-outs after it cancel the click and the total stays 1.
    moveTo(10, 10);
    moveTo(150, 150);
    release();
    EXPECT_EQ(clicks(), 1);

    press();
    for (int i = 0; i < 2; ++i) {
        moveTo(10, 10);
        moveTo(150, 150);
    }
    release();
    EXPECT_EQ(clicks(), 1) << "two roll-outs since the press";
}

TEST_F(IFButtonTest, AOneTimeButtonClicksOnceAndIsDisabledFromThen) {
    auto item = makeButton([](IFButton& b) { b.set_one_time(true); });
    tapAt(150, 150);
    EXPECT_FALSE(button->enabled());
    EXPECT_FALSE(item->buttonMode());
    EXPECT_FALSE(item->mouseEnabled());
    tapAt(150, 150);
    EXPECT_EQ(clicks(), 1);
}

TEST_F(IFButtonTest, ARollOutAtThePressPositionIsTheClick) {
    auto item = makeButton();
    moveTo(150, 150);
    press();
    // The look under the pointer changes: the pointer leaves the item without moving.
    item->getChildAt(0)->setVisible(false);
    // Moving to the same point makes the stage look again for what lies under the pointer. It
    // finds the item gone and sends the roll-out, which counts as the click because the position
    // equals that of the press. The later release must not add a second one.
    moveTo(150, 150);
    EXPECT_EQ(clicks(), 1);
    release();
    EXPECT_EQ(clicks(), 1);
}

TEST_F(IFButtonTest, ScalingLooksStartFromTheItemsOwnScaleOnTheDesktop) {
    auto item = makeButton([](IFButton& b) {
        b.set_roll_over_state_active(true);
        b.set_click_state_active(true);
    });
    // The scale changes after the button was activated and before the first hover, and the looks
    // still start from it. Hovering multiplies by 1.1, so 2 becomes 2.2 and 1 becomes 1.1;
    // pressing multiplies the recorded 2 by 0.9 and gives 1.8, where starting from the rolled 2.2
    // would give 1.98.
    item->setScaleX(2);
    moveTo(150, 150);
    EXPECT_DOUBLE_EQ(item->scaleX(), 2.2);
    EXPECT_DOUBLE_EQ(item->scaleY(), 1.1);
    press();
    EXPECT_DOUBLE_EQ(item->scaleX(), 1.8) << "from the recorded scale, not the rolled one";
    release();
    EXPECT_DOUBLE_EQ(item->scaleX(), 2.2) << "still under the pointer";
    moveTo(10, 10);
    EXPECT_DOUBLE_EQ(item->scaleX(), 2);
    EXPECT_DOUBLE_EQ(item->scaleY(), 1);
    EXPECT_EQ(button->state(), IFButton::STATE_NORMAL);
}

TEST_F(IFButtonTest, OnAMobilePlatformHoveringDoesNothing) {
    // The platform is registered before the button is made, so it is known by the time the button
    // is activated. Without a registered platform, as in the other tests here, the button behaves
    // as on the desktop.
    onPlatform(PlatformInfo::PLATFORM_MOBILE);
    auto item = makeButton([](IFButton& b) { b.set_click_state_active(true); });
    EXPECT_TRUE(item->aware_after_children_created()) << "stays aware on mobile";
    moveTo(150, 150);
    EXPECT_NE(button->state(), IFButton::STATE_ROLL);
    press();
    EXPECT_DOUBLE_EQ(item->scaleX(), 0.9);
    release();
    EXPECT_DOUBLE_EQ(item->scaleX(), 1);
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(played(), (Lines{"Click"})) << "no hover sound";

    // With the roll look too, the pointer test after the release finds the finger over the item.
    button->set_roll_over_state_active(true);
    tapAt(150, 150);
    // The release takes the item from 0.9 to the roll look at 1.1. Moving away does not undo it,
    // since hovering is ignored on this platform.
    EXPECT_DOUBLE_EQ(item->scaleX(), 1.1);
    moveTo(10, 10);
    EXPECT_DOUBLE_EQ(item->scaleX(), 1.1) << "until the next press";
}

TEST_F(IFButtonTest, OnTheDesktopTheItemTurnsUnawareAndFramesShowTheLooks) {
    // The symbol names Item as its class, so the framework classes are registered before the
    // library creates it; the cast below checks that an Item came out.
    registerFrameworkClasses();
    auto lib = ClipLibrary::make();
    test::SymbolBuilder looks("Looks", 3);
    looks.className("Item").square(1, "face", 1, 3, {0, 0, 10, 10});
    test::add(*lib, looks);
    auto item = std::dynamic_pointer_cast<Item>(lib->create("Looks"));
    ASSERT_TRUE(item);
    auto b = std::make_shared<IFButton>();
    b->set_roll_over_state_active(true);
    b->set_click_state_active(true);
    item->addFunctionality(b);
    stage().addChild(item);
    frames(1);
    EXPECT_FALSE(item->aware());
    struct Step {
        std::function<void()> act;
        int frame;
    };
    // The steps build on each other and must keep this order: hovering shows frame 2, pressing
    // frame 3, releasing over the item frame 2 again, and leaving frame 1.
    for (const Step& s : {Step{[&] { moveTo(50, 50); }, 2}, Step{[&] { press(); }, 3},
                          Step{[&] { release(); }, 2}, Step{[&] { moveTo(500, 500); }, 1}}) {
        s.act();
        EXPECT_EQ(item->currentFrame(), s.frame);
    }
    EXPECT_DOUBLE_EQ(item->scaleX(), 1) << "frames, not scaling";
}

TEST_F(IFButtonTest, DeactivationPutsBackTheItemsSettingsAndListenersWaitIdle) {
    auto item = Entity::make<Item>();
    item->addChild(square());
    // Set to true on purpose: the button turns it to false, so a return to true shows that the
    // item's own value was restored.
    item->setMouseChildren(true);
    button = std::make_shared<IFButton>();
    item->addFunctionality(button);
    stage().addChild(item);
    frames(1);
    EXPECT_FALSE(item->mouseChildren());
    item->deActivateFunctionality(IFButton::TYPE);
    EXPECT_TRUE(item->mouseChildren());
    EXPECT_FALSE(item->buttonMode());
    EXPECT_TRUE(item->aware_after_children_created());
    int n = 0;
    // A callback added while the button is off is kept but not called; the first tap leaves n at 0
    // and the tap after reactivation makes it 1.
    button->addCB(IFButton::CB_TYPE_CLICK, Function::make([&n] { ++n; }));
    tapAt(50, 50);
    EXPECT_EQ(n, 0);
    item->activateFunctionality(IFButton::TYPE);
    tapAt(50, 50);
    EXPECT_EQ(n, 1);
}

class Zone : public ZonedEntity {
    TAV_CLASS(Zone, tav::fw::ZonedEntity, "tests")

  public:
    // Gives the tests a way to set the inherited game_zone; here it is done before the entities
    // reach the stage.
    void setZone(std::string zone) { game_zone = std::move(zone); }
};

TEST_F(IFButtonTest, TheOutermostZoneIsKept) {
    auto outer = Entity::make<Zone>();
    auto inner = Entity::make<Zone>();
    outer->setZone("outer");
    inner->setZone("inner");
    auto item = Entity::make<Item>();
    button = std::make_shared<IFButton>();
    item->addFunctionality(button);
    inner->addChild(item);
    outer->addChild(inner);
    stage().addChild(outer);
    frames(1);
    // The inner zone is nearer to the item, but the outer one wins.
    EXPECT_EQ(button->zone(), "outer");
}

TEST_F(IFButtonTest, OnlyRegisteredSoundsCanBeChosen) {
    makeButton();
    // The capture begins after the button is made, so the log holds just what the setters below
    // write.
    test::LogCapture log;
    // A name that is not registered gives a warning and leaves the current sound in place, so the
    // hover sound is still Hover after Nada. Any registered sound will do for either role, which
    // is why Hover is accepted for the click.
    button->set_click_sound("Nope");
    button->set_hover_sound("Nada");
    button->set_click_sound("Hover");
    EXPECT_EQ(button->click_sound(), "Hover");
    EXPECT_EQ(button->hover_sound(), "Hover");
    EXPECT_EQ(log.lines(),
              (Lines{"[BaseButton] Warning: Attempted to set unregistered sound Nope as click sound",
                     "[MovieButton] Warning: Attempted to set unregistered sound Nada as hover sound"}));
    sounds_().reset(); // the defaults are gone: clicking stays silent, with no warning
    tapAt(150, 150);
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(IFButtonTest, ASecondButtonFunctionalityReplacesTheFirstInItsPlace) {
    auto item = makeButton();
    auto first = button;
    auto second = std::make_shared<IFButton>();
    int n = 0;
    second->addCB(IFButton::CB_TYPE_CLICK, Function::make([&n] { ++n; }));
    // The item is already created, so the second button is active at once. Both have the same
    // type, so the first is switched off and loses its item; its callback would have shown up in
    // clicks().
    item->addFunctionality(second);
    EXPECT_EQ(item->getFuncByType(IFButton::TYPE), second);
    EXPECT_FALSE(first->isActive());
    EXPECT_EQ(first->item(), nullptr);
    tapAt(150, 150);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(clicks(), 0) << "the replaced one hears nothing";
}

} // namespace
} // namespace tav::fw
