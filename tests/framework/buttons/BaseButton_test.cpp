// Buttons get their click functions by instance name, by class or one by one; the movie button's
// looks and roll functions; the hit rectangle of an item.
#include "framework/buttons/MovieButton.h"
#include "framework/core/EventValue.h"
#include "framework/items/PointerFixture.h"

#include <gtest/gtest.h>

namespace tav::fw {
namespace {

using Lines = std::vector<std::string>;

// Buttons here are 50-pixel squares set 100 apart, so a tap at x = 125 lands in the middle of the
// second and on no other.
class ButtonsTest : public test::PointerFixture {
  protected:
    template <class B = BaseButton> std::shared_ptr<B> button(const std::string& name, double x = 0) {
        auto b = Entity::make<B>();
        b->setName(name);
        b->addChild(square(50));
        b->setX(x);
        return b;
    }
    Function note(const std::string& text) {
        // Logs the text and the name of the first argument, the button that was clicked, as in
        // "many:btn_a". Without arguments only the text and the colon are written. The function
        // holds `this`, so it must not be called after the fixture is gone.
        return Function::make([this, text](Args a) {
            log.push_back(text + ":" + (a.empty() ? "" : a[0].displayAs<DisplayObject>()->name()));
        });
    }
    Lines log;
};

TEST_F(ButtonsTest, ByNameExactlyOrByNamePartAndByClass) {
    auto screen = Entity::make<Entity>();
    auto a = button("btn_a", 0), b = button("btn_b", 100), other = button("other", 200);
    auto plain = Entity::make<Entity>();
    plain->setName("btn_c");
    for (auto child :
         {std::static_pointer_cast<DisplayObject>(a), std::static_pointer_cast<DisplayObject>(b),
          std::static_pointer_cast<DisplayObject>(other), std::static_pointer_cast<DisplayObject>(plain)})
        screen->addChild(child);
    stage().addChild(screen);
    frames(1);

    // The first flag lets "btn" match as part of a name, and the second makes the click one-time.
    // "btn_c" matches too but is a plain entity, not a button.
    BaseButton::setButtonNameClick(*screen, "btn", note("many"), true, true);
    BaseButton::setButtonNameClick(*screen, "other", note("exact"));
    // Without the flag the whole name has to match, and no button is called just "btn".
    BaseButton::setButtonNameClick(*screen, "btn", note("nobody"));
    // None of the three is a MovieButton, so "typed" must never appear in the log.
    BaseButton::setButtonTypeClick(*screen, MovieButton::staticClass(), note("typed"));
    for (double x : {25, 125, 225, 125})
        tapAt(x, 25);
    EXPECT_EQ(log, (Lines{"many:btn_a", "many:btn_b", "exact:other"})) << "btn_b is one-time";

    // Removal leaves the functions and clears the one-time flag.
    BaseButton::removeButtonNameClick(*screen, "btn", true);
    // The one-time click left the button disabled, so it has to be enabled again before it can
    // show that the flag is gone.
    b->set_enabled(true);
    tapAt(125, 25);
    tapAt(125, 25);
    // One call from before the removal and two from after it: the function is still there, and it
    // now answers repeatedly.
    EXPECT_EQ(std::count(log.begin(), log.end(), "many:btn_b"), 3);
}

TEST_F(ButtonsTest, ClickFunctionsRunInTheOrderSetAndOnceEach) {
    auto b = button("b");
    const Function first = note("first");
    b->set_click_function(first);
    b->set_click_function(note("second"));
    // Setting the same function again must neither add a second call nor move the first one back.
    // The empty function after it must not disturb the click.
    b->set_click_function(first);
    b->set_click_function(Function());
    Value seen;
    // The second argument is the event. It is copied out so that its target can be read after the
    // tap is over.
    b->set_click_function(Function::make([&seen](Args a) { seen = a[1]; }));
    stage().addChild(b);
    frames(1);
    tapAt(25, 25);
    EXPECT_EQ(log, (Lines{"first:b", "second:b"}));
    EXPECT_EQ(BaseButton::getNamePartFromEvent(seen, 0).toString(), "b") << "the event kept its target";
    // The name "b" has a single part, so part 0 is the whole name and part 1 is null.
    EXPECT_TRUE(BaseButton::getNamePartFromEvent(seen, 1).isNull());
}

TEST_F(ButtonsTest, AMovieButtonHasItsLooksAndRollFunctions) {
    auto m = button<MovieButton>("m", 100); // away from the pointer as it is created
    m->set_roll_over_function(note("over"));
    m->set_roll_out_function(note("out"));
    stage().addChild(m);
    frames(1);
    // The button covers x from 100 to 150, so this move enters it and the next one leaves it. Each
    // must change the scale and call its function once.
    moveTo(125, 25);
    EXPECT_DOUBLE_EQ(m->scaleX(), 1.1);
    moveTo(300, 300);
    EXPECT_DOUBLE_EQ(m->scaleX(), 1);
    EXPECT_EQ(log, (Lines{"over:m", "out:m"}));
}

TEST_F(ButtonsTest, TheHitRectangleMakesTheWholeAreaReact) {
    auto b = button("ring");
    // Drops the default square, leaving two 20-pixel squares at 0 and 80 with a gap from 20 to 80
    // that has nothing of its own to hit.
    b->removeChildren();
    auto left = square(20), right = square(20);
    right->setX(80);
    b->addChild(left);
    b->addChild(right);
    // Set before the button goes on stage. One frame later the rectangle is there as a third
    // child, after the two squares.
    b->bounding_box = true;
    b->set_click_function(note("click"));
    stage().addChild(b);
    frames(1);
    ASSERT_EQ(b->numChildren(), 3);
    EXPECT_DOUBLE_EQ(b->getChildAt(2)->alpha(), 1) << "the rectangle's fill, not the shape, is transparent";
    tapAt(50, 10); // between the two squares
    EXPECT_EQ(log, (Lines{"click:ring"}));
}

} // namespace
} // namespace tav::fw
