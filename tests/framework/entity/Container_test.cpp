// Child lookup by name parts, ids, prefixes, series and types; replacing and storing children; and the
// fatal errors of misuse.
#include "framework/entity/Container.h"
#include "framework/entity/Entity.h"
#include "framework/entity/EntityClasses.h"
#include "framework/error/FatalErrorCapture.h"
#include "platform/display/Shape.h"

#include <gtest/gtest.h>

namespace tav::fw {
namespace {

using Names = std::vector<std::string>;

// A null entry is shown as text, so a lookup that returns one fails the comparison and does not
// crash the test.
Names names(const Container::Objects& objects) {
    Names out;
    for (const auto& o : objects)
        out.push_back(o ? o->name() : "<null>");
    return out;
}

// A value that is not a list gives the same empty result as an empty list. Where null has a
// meaning of its own, the tests ask `isNull` directly.
Names texts(const Value& list) {
    Names out;
    if (list.isList())
        for (const Value& v : *list.listRef())
            out.push_back(v.toString());
    return out;
}

std::shared_ptr<Clip> clipNamed(const std::string& name) {
    auto c = std::make_shared<Clip>();
    c->setName(name);
    return c;
}

class EntityContainerTest : public ::testing::Test {
  protected:
    EntityContainerTest() {
        registerEntityClasses();
        owner = Entity::make<Entity>();
    }
    /// Adds clips with these names to the owner.
    void children(std::initializer_list<const char*> list) {
        for (const char* n : list)
            owner->addChild(clipNamed(n));
    }
    // This is the entity's lookup helper. It is a different type from `tav::Container`, the
    // display object that one of the tests below uses as a plain parent.
    Container& c() { return owner->container; }

    // `fatalMessage` runs the given call and returns the text of the fatal error it raises, so a
    // test can check a misuse and go on.
    test::FatalErrorCapture fatal;
    std::shared_ptr<Entity> owner;
};

// Names are parts joined by underscores, and splitting keeps empty parts, so "a__b" has three. A
// text or a display object can be split, the latter by its name, while other values give null.
TEST(EntityContainerNames, PartsIdsAndTags) {
    EXPECT_EQ(Container::constructName("slot", 3), "slot_3");
    EXPECT_EQ(Container::constructName(), "");
    EXPECT_EQ(Container::constructName("a", true, 0.5), "a_true_0.5");
    EXPECT_EQ(texts(Container::getNameParts("a__b")), (Names{"a", "", "b"}));
    EXPECT_EQ(texts(Container::getNameParts(Value(clipNamed("star_2_big")))), (Names{"star", "2", "big"}));
    EXPECT_TRUE(Container::getNameParts(3).isNull());

    struct Case {
        const char* name;
        Names ids;
    };
    // A part is an id when it converts to a whole number that fits. The empty part converts to 0
    // and counts, and "1e2" becomes 100. 2.5 is not whole, and 5000000000 lies beyond the 32-bit
    // range, as does Infinity.
    for (const Case& k : {Case{"star_2_big_10", {"2", "10"}}, Case{"a__b", {"0"}}, Case{"x_2.5", {}},
                          Case{"n_-4_1e2", {"-4", "100"}}, Case{"big_Infinity_5000000000", {}}}) {
        EXPECT_EQ(texts(Container::getIdParts(k.name)), k.ids) << k.name;
    }
    EXPECT_TRUE(Container::getIdParts(Value()).isNull());

    // A tag has to equal a whole part of the name, including its case.
    EXPECT_TRUE(Container::hasTag("bg_cache", "cache"));
    EXPECT_FALSE(Container::hasTag("cached_bg", "cache"));
    EXPECT_FALSE(Container::hasTag("bg_Cache", "cache"));
    EXPECT_FALSE(Container::hasTag(Value(), "cache"));
}

TEST_F(EntityContainerTest, LookupsByNameAndSeries) {
    children({"slot_1", "slot_2", "slot_4", "star_2_big", "bigstar"});
    auto shape = std::make_shared<Shape>();
    shape->setName("big_shape");
    owner->addChild(shape);

    EXPECT_EQ(c().grab("slot", 2)->name(), "slot_2");
    EXPECT_EQ(c().grab("slot", 3), nullptr);
    // A series is followed number by number until one is missing. Starting at 1, it finds slot_1
    // and slot_2 and stops at the absent slot_3, so slot_4 is reached only when the search starts
    // there.
    EXPECT_EQ(names(c().getChildrenByName("slot", true)), (Names{"slot_1", "slot_2"}));
    EXPECT_EQ(names(c().getChildrenByName("slot", true, 4)), (Names{"slot_4"}));
    // "bigstar" holds the word only inside a part, and "big_shape" has the right part but is not a
    // clip.
    EXPECT_EQ(names(c().getChildrenByName("big")), (Names{"star_2_big"})) << "clips only, whole parts only";
    EXPECT_EQ(c().getChildbyName("big")->name(), "star_2_big");
    EXPECT_EQ(c().getChildbyName("nothing"), nullptr);
}

// The owner holds box_x, with x_inner inside, and a plain container with x_hidden inside. The
// plain container is not a clip, so the search does not enter it and x_hidden is not found.
TEST_F(EntityContainerTest, RecursiveNameLookupDescendsIntoClipsOnly) {
    auto box = clipNamed("box_x");
    auto inner = clipNamed("x_inner");
    box->addChild(inner);
    auto plain = std::make_shared<tav::Container>();
    plain->setName("plain");
    auto hidden = clipNamed("x_hidden");
    plain->addChild(hidden);
    owner->addChild(box);
    owner->addChild(plain);
    EXPECT_EQ(names(c().getChildrenByNameRec("x")), (Names{"x_inner", "box_x"}))
        << "matches below a clip first";
    // No single part can equal "box_x", since splitting removes the underscore. The match comes
    // from comparing the full name.
    EXPECT_EQ(names(c().getChildrenByNameRec("box_x")), (Names{"box_x"})) << "a whole name matches too";
}

TEST_F(EntityContainerTest, PrefixLookup) {
    children({"btn_red", "btn_red_3", "btn", "btn_blue_red", "red_btn"});
    auto one = c().getChildrenByPrefix("btn_red");
    auto two = c().getChildrenByPrefix("btn", "red");
    // The result may hold no list at all, which is not the same as an empty list, so it has to be
    // tested before it is dereferenced.
    ASSERT_TRUE(one && two);
    // The prefix is compared part by part from the start of the name. "btn" is too short,
    // "btn_blue_red" differs in its second part and "red_btn" has the parts in the wrong order.
    EXPECT_EQ(names(*one), (Names{"btn_red", "btn_red_3"}));
    EXPECT_EQ(names(*two), names(*one));
    EXPECT_EQ(c().getChildrenByPrefix()->size(), 5u);
    EXPECT_FALSE(c().getChildrenByPrefix("btn", 3)) << "a prefix that is no name fails the search";
}

TEST_F(EntityContainerTest, LookupsByType) {
    auto sub = Entity::make<Entity>();
    sub->setName("sub_entity");
    auto deep = Entity::make<Entity>();
    deep->setName("deep");
    sub->addChild(deep);
    auto shape = std::make_shared<Shape>();
    shape->setName("shape");
    children({"clip_a"});
    owner->addChild(sub);
    owner->addChild(shape);

    // Only direct children are looked at, so "deep" does not count here. The first match in child
    // order wins.
    EXPECT_EQ(c().getChildByType(Entity::staticClass())->name(), "sub_entity");
    EXPECT_EQ(c().getChildByType(Clip::staticClass())->name(), "clip_a");
    EXPECT_EQ(c().getChildByType(Shape::staticClass()), nullptr) << "not a clip class";
    EXPECT_EQ(c().getChildByType("framework.entity::Entity")->name(), "sub_entity");
    EXPECT_EQ(c().getChildByType("no.such::Class"), nullptr);
    EXPECT_EQ(names(c().getChildrenByType(DisplayObject::staticClass())),
              (Names{"clip_a", "sub_entity", "shape"}));
    // An entity is a clip as well, so "clip_a" and "sub_entity" both count. Subclasses match
    // wherever a class is asked for.
    EXPECT_EQ(c().getNumChildrenType(Clip::staticClass()), 2);
    // As in the search by name, matches below a clip come before the clip itself.
    EXPECT_EQ(names(c().getChildrenByTypeRecursively(Entity::staticClass())), (Names{"deep", "sub_entity"}));
    EXPECT_TRUE(c().getChildrenByTypeRecursively(Container::staticClass()).empty()) << "not a display class";
    EXPECT_EQ(names(c().getChildrenByNameAndType("entity", Entity::staticClass())), (Names{"sub_entity"}));
    EXPECT_TRUE(c().hasChildNameType("shape", Shape::staticClass()));
    EXPECT_FALSE(c().hasChildNameType("shape", Clip::staticClass()));
    EXPECT_FALSE(c().hasChildNameType("none", Shape::staticClass()));
}

TEST_F(EntityContainerTest, IndexesAndTheirMisuse) {
    children({"a", "b", "c", "d"});
    // The four children have the indexes 0 to 3, so b and c stand at 1 and 2.
    Container::Objects bc{owner->childPtrAt(1), owner->childPtrAt(2)};
    EXPECT_EQ(c().getMaxIndex(bc), 2);
    EXPECT_EQ(c().getMinIndex(bc), 1);

    auto stranger = clipNamed("stranger");
    const std::string prefix =
        ">>> Error [Type: Internal] [Code: 3] Class \"framework.entity::Container\" has a method named \"";
    // An empty list has no highest index, and it is a fatal error instead of a special return
    // value. One object that is not a child is enough to fail in the same way, even beside a valid
    // one.
    EXPECT_EQ(fatal.fatalMessage([&] { c().getMaxIndex({}); }),
              prefix + "getMaxIndex\" that received incompatible parameters.");
    EXPECT_EQ(fatal.fatalMessage([&] {
        c().getMinIndex({owner->childPtrAt(0), stranger});
    }),
              prefix + "getMinIndex\" that received incompatible parameters.");
    EXPECT_EQ(fatal.fatalMessage([&] { c().replaceChild(*stranger, Entity::make<Entity>()); }),
              prefix + "replaceChild\" that received incompatible parameters.");
}

TEST_F(EntityContainerTest, ReplacingTakesThePlaceAndLeavesTheNewEntityUnaware) {
    children({"a", "old", "c"});
    // Holding a pointer keeps the old clip alive after it is taken out, so that its missing parent
    // can be checked.
    auto old = owner->childPtrAt(1);
    old->setPosition(10, 20);
    old->setScaleX(2);
    old->setScaleY(3);
    old->setRotation(45);
    auto fresh = Entity::make<Entity>();
    fresh->setName("fresh");

    EXPECT_FALSE(c().replaceChildByName("nobody", fresh));
    EXPECT_EQ(owner->numChildren(), 3);
    EXPECT_TRUE(fresh->aware()) << "nothing changed";

    // The new entity takes over index, position, scale and rotation, and it loses awareness. A
    // failed replacement, as above, changes neither the owner nor the entity.
    EXPECT_TRUE(c().replaceChildByName("old", fresh));
    EXPECT_EQ(owner->getChildIndex(fresh.get()), 1);
    EXPECT_EQ(old->parent(), nullptr);
    EXPECT_EQ(fresh->x(), 10);
    EXPECT_EQ(fresh->y(), 20);
    EXPECT_EQ(fresh->scaleX(), 2);
    EXPECT_EQ(fresh->scaleY(), 3);
    EXPECT_NEAR(fresh->rotation(), 45, 1e-9);
    EXPECT_FALSE(fresh->aware());

    auto other = Entity::make<Entity>();
    // `fresh` is now the only entity among the children, so it is the one replaced and `other`
    // lands on the same index 1. Without a match the call answers false.
    EXPECT_TRUE(c().replaceChildByType(Entity::staticClass(), other));
    EXPECT_EQ(owner->getChildIndex(other.get()), 1);
    EXPECT_FALSE(c().replaceChildByType(Shape::staticClass(), Entity::make<Entity>()));
}

TEST_F(EntityContainerTest, StoringChildren) {
    children({"a", "b", "c"});
    auto shape = std::make_shared<Shape>();
    shape->setName("s");
    owner->addChild(shape);
    auto stranger = clipNamed("stranger");

    // The return value counts only what was newly stored, which makes a repeated call harmless.
    EXPECT_EQ(c().storeChildren("a"), 1);
    EXPECT_EQ(c().storeChildren("a"), 0) << "already stored";
    // Lists may be nested and may mix objects with names. b and "c" are stored, while the stranger
    // is passed over because the owner does not hold it, which gives 2.
    EXPECT_EQ(c().storeChildren(Value::list({owner->childPtrAt(1), Value::list({"c", stranger})})), 2);
    EXPECT_EQ(c().storeChildren("s", &Clip::staticClass()), 0) << "not of the class: skipped";
    EXPECT_EQ(c().children.size(), 3u);
    EXPECT_EQ(c().children.at("b").get(), owner->getChildAt(1));

    // An unknown name is a fatal error, whereas an object that is no child is merely skipped.
    EXPECT_EQ(fatal.fatalMessage([&] { c().storeChildren("missing"); }),
              ">>> Error [Type: Design] [Code: 100] Object of type \"framework.entity::Entity\" expects a "
              "child named "
              "\"missing\".");
}

TEST_F(EntityContainerTest, VisibilityHelpers) {
    auto a = clipNamed("a"), b = clipNamed("b");
    a->setVisible(false);
    b->setVisible(false);
    Container::makeVisible(Value::list({a, Value::list({b})}), true);
    EXPECT_TRUE(a->visible() && b->visible());
    EXPECT_TRUE(a->isPlaying());
    // Hiding also stops the clip, so a hidden clip does not go on playing.
    Container::makeInvisible(a);
    EXPECT_FALSE(a->visible());
    EXPECT_FALSE(a->isPlaying());

    a->addChild(clipNamed("art"));
    Container::addBoundingBox(*a);
    ASSERT_EQ(a->numChildren(), 2);
    EXPECT_TRUE(a->getChildAt(1)->isInstanceOf(Shape::staticClass())) << "the rectangle goes on top";
}

} // namespace
} // namespace tav::fw
