// Bodies: their items by instance name, lookups, hiding and stopping items, taking another body's place
// and copies that keep the frames of their nested clips.
#include "framework/FrameworkClasses.h"
#include "framework/body/Body.h"
#include "framework/entity/StageFixture.h"
#include "support/TestSymbols.h"

#include <gtest/gtest.h>

namespace tav::fw {
namespace {

/// Exposes the protected hideItems.
class Doll : public Body {
    TAV_CLASS(Doll, tav::fw::Body, "tests")

  public:
    using Body::hideItems;
};

// Provides a library with one body, "DollArt", whose children differ in name and kind just enough
// to tell the lookups apart.
class BodyTest : public test::StageFixture {
  protected:
    BodyTest() {
        // The classes have to be registered before doll() creates the art, since the symbol names
        // its class, "Doll", only as text.
        registerFrameworkClasses();
        ClassRegistry::global().add<Doll>();
        // Six frames give the clone test room to put the nested clips on different frames.
        test::SymbolBuilder part("Part", 6);
        const Symbol* partSymbol = test::add(*lib, part);
        test::SymbolBuilder doll("DollArt", 1);
        doll.className("Doll");
        int id = 1;
        for (const char* name : {"hat_item_1", "item", "shoe", "itemize"})
            doll.clip(id++, partSymbol, name, 1, 1);
        // A shape whose name contains "item": a search by name finds it, while getItems(), which
        // wants clips, must pass it over. After four clips `id` is 5.
        doll.square(id, "shadow_item", 1, 1);
        test::add(*lib, doll);
    }
    // Null if the created object is not a Doll, which would mean that the class name on the symbol
    // was not resolved.
    std::shared_ptr<Doll> doll() { return std::dynamic_pointer_cast<Doll>(lib->create("DollArt")); }
    // Keeps the order of the collection, so the expected lists below also check the order of the
    // children.
    static std::vector<std::string> names(const auto& objects) {
        std::vector<std::string> out;
        for (const auto& o : objects)
            out.push_back(o->name());
        return out;
    }

    std::shared_ptr<ClipLibrary> lib = ClipLibrary::make();
};

TEST_F(BodyTest, ItemsAreClipsWithItemAnywhereInTheirNames) {
    auto d = doll();
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->recursive_awareness());
    EXPECT_EQ(names(d->getItems()), (std::vector<std::string>{"hat_item_1", "item", "itemize"}))
        << "a shape is not an item";
    EXPECT_EQ(names(d->getElementsByName("item")),
              (std::vector<std::string>{"hat_item_1", "item", "itemize", "shadow_item"}));
    // The parts and the number are matched as one name, "hat_item_1". With number 2 there is no
    // such child and the result is null.
    EXPECT_EQ(d->grab("hat", "item", 1)->name(), "hat_item_1");
    EXPECT_EQ(d->grab("hat", "item", 2), nullptr);

    // Set playing first, so that the stopped state after hideItems() is its own doing.
    for (const auto& item : d->getItems())
        item->play();
    d->hideItems();
    for (const auto& item : d->getItems()) {
        EXPECT_EQ(item->alpha(), 0);
        EXPECT_FALSE(item->isPlaying());
    }
    // "shoe" has no "item" in its name, so hiding must leave it fully opaque.
    EXPECT_EQ(d->getChildByName("shoe")->alpha(), 1);
}

TEST_F(BodyTest, ACloneIsOfTheSameClassWithItsClipsOnTheSameFrames) {
    auto d = doll();
    // Two clips are put on frames of their own and "itemize" stays on frame 1. A copy that
    // restarted its clips, or gave all of them one frame, would fail.
    d->getChildAs<Clip>("item")->gotoAndStop(3);
    d->getChildAs<Clip>("shoe")->gotoAndStop(5);
    auto copy = d->clone();
    ASSERT_TRUE(copy);
    // Compares the address of the class description, so the copy has to be a Doll and not merely a
    // Body.
    EXPECT_EQ(&copy->classInfo(), &Doll::staticClass());
    EXPECT_NE(copy, d);
    EXPECT_EQ(copy->getChildAs<Clip>("item")->currentFrame(), 3);
    EXPECT_EQ(copy->getChildAs<Clip>("shoe")->currentFrame(), 5);
    EXPECT_EQ(copy->getChildAs<Clip>("itemize")->currentFrame(), 1);
}

TEST_F(BodyTest, ReplacingABodyTakesItsPlaceWithoutANewCreation) {
    auto screen = Entity::make<Entity>();
    auto before = Entity::make<Entity>(), after = Entity::make<Entity>();
    auto old = doll();
    old->setPosition(40, 50);
    old->setScaleX(2);
    // The casts give the braced list one element type, which the loop needs in order to deduce it.
    for (auto c :
         {std::static_pointer_cast<DisplayObject>(before), std::static_pointer_cast<DisplayObject>(old),
          std::static_pointer_cast<DisplayObject>(after)})
        screen->addChild(c);
    stage().addChild(screen);
    frames(1);

    auto fresh = doll();
    fresh->replaceBody(*old);
    // Index 1 lies between `before` and `after`: the new body takes the old one's slot and is not
    // added at the end.
    EXPECT_EQ(screen->getChildIndex(fresh.get()), 1);
    EXPECT_EQ(old->parent(), nullptr);
    EXPECT_EQ(fresh->x(), 40);
    EXPECT_EQ(fresh->scaleX(), 2);
    EXPECT_FALSE(fresh->aware());
    frames(2);
    // Two frames pass so that a creation put off to a later frame would show as well.
    EXPECT_FALSE(fresh->created());

    auto loose = doll();
    auto orphan = doll();
    // Neither body has a parent here, so there is no place to take over and the call must simply
    // return.
    loose->replaceBody(*orphan); // no entity parent: nothing happens
    EXPECT_EQ(loose->parent(), nullptr);
}

} // namespace
} // namespace tav::fw
