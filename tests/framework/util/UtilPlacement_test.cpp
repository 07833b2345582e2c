// Util: placing objects in the display tree and finding them there, on the real tree and stage.
#include "framework/util/Util.h"

#include "platform/Runtime.h"
#include "platform/display/Clip.h"
#include "platform/display/Shape.h"
#include "platform/io/DebugLog.h"
#include "support/TestSymbols.h"

#include <gtest/gtest.h>

namespace tav::fw {
namespace {

// Adds nothing to Container except a class of its own, which the lookups by type need to tell the
// two apart.
class Button : public Container {
    TAV_CLASS(Button, Container, "tests")
};

std::shared_ptr<Container> box(const std::string& name) {
    auto c = std::make_shared<Container>();
    c->setName(name);
    return c;
}

std::shared_ptr<Shape> square(const std::string& name, double size, double x = 0, double y = 0) {
    auto s = std::make_shared<Shape>(test::squareArt(size));
    s->setName(name);
    s->setPosition(x, y);
    return s;
}

// Reduces a result to names, so a failed check prints something readable. Different objects with
// equal names look the same here, and a test that cares has to compare pointers as well.
std::vector<std::string> names(const Util::DisplayList& list) {
    std::vector<std::string> out;
    for (const auto& o : list)
        out.push_back(o->name());
    return out;
}

std::vector<std::string> childNames(const Container& c) {
    std::vector<std::string> out;
    for (const auto& o : c.children())
        out.push_back(o->name());
    return out;
}

class UtilPlacementTest : public ::testing::Test {
  protected:
    VirtualClock clock{30};
    Runtime runtime{clock};
    Stage& stage = runtime.stage();
};

TEST_F(UtilPlacementTest, RelocateKeepsTheObjectWhereItIsShown) {
    auto from = box("from"), to = box("to"), mover = box("mover");
    from->setPosition(100, 50);
    from->setRotation(30);
    to->setPosition(-20, 10);
    to->setScaleX(2);
    stage.addChild(from);
    stage.addChild(to);
    to->addChild(box("existing"));
    mover->setPosition(10, 5);
    from->addChild(mover);
    // A point away from the object's origin is used, because the origin would stay in place even
    // if rotation or scale were lost in the move.
    const Point shownBefore = mover->localToGlobal({3, 4});
    std::vector<std::string> calls;
    // Index 0 puts the mover below the existing child. The function reads the parent at the moment
    // of the call, which shows that the object has left one tree and not yet entered the other.
    Util::relocate(mover, *to, 0,
                   Function::make([&] { calls.push_back(mover->parent() ? "in a parent" : "free"); }));
    EXPECT_EQ(mover->parent(), to.get());
    EXPECT_EQ(childNames(*to), (std::vector<std::string>{"mover", "existing"}));
    EXPECT_EQ(calls, std::vector<std::string>{"free"}) << "called between leaving and adding";
    // The two parents differ in position, rotation and scale, so the object's own transform has to
    // change for this point to stay put.
    const Point shownAfter = mover->localToGlobal({3, 4});
    EXPECT_NEAR(shownAfter.x, shownBefore.x, 1e-9);
    EXPECT_NEAR(shownAfter.y, shownBefore.y, 1e-9);
}

TEST_F(UtilPlacementTest, PositionsRotationAndAddingAtAPosition) {
    auto a = box("a"), b = box("b");
    Util::setPos(*a, Point{3, 4});
    // Adds to the current position: 3 + 1 and 4 - 1.
    Util::setDiffPos(*a, {1, -1});
    EXPECT_EQ(Util::getPos(*a), (Point{4, 3}));
    Util::setPos(*b, *a);
    EXPECT_EQ(Util::getPos(*b), (Point{4, 3}));

    struct Rot {
        double angle, shown;
    };
    // The shown angle is the given one brought into -180 to 180 by whole turns: 370 - 360 = 10 and
    // -450 + 360 = -90, while 180 stays as it is.
    for (const Rot r : {Rot{370, 10}, Rot{-90, -90}, Rot{720, 0}, Rot{-450, -90}, Rot{180, 180}}) {
        Util::setRot(*a, r.angle);
        EXPECT_NEAR(a->rotation(), r.shown, 1e-9) << r.angle;
    }

    auto parent = box("parent");
    parent->setPosition(100, 100);
    stage.addChild(parent);
    parent->addChild(box("first"));
    // Without an index the child goes on top; index 0 puts the next one below everything.
    Util::addChildAtPos(*parent, box("atPos"), {5, 6});
    Util::addChildAtPos(*parent, box("under"), {0, 0}, 0);
    EXPECT_EQ(childNames(*parent), (std::vector<std::string>{"under", "first", "atPos"}));
    EXPECT_EQ(Util::getPos(*parent->getChildByName("atPos")), (Point{5, 6}));

    auto reference = box("ref");
    reference->setPosition(300, 200);
    stage.addChild(reference);
    auto placed = box("placed");
    // The reference lies in another branch, so its position goes through the stage: 300 + 10 - 100
    // = 210 and 200 + 20 - 100 = 120.
    Util::addChildAtPosOf(*parent, placed, *reference, -1, {10, 20});
    EXPECT_EQ(Util::getPos(*placed), (Point{210, 120})) << "(300 + 10, 200 + 20) in the parent's coordinates";
}

TEST_F(UtilPlacementTest, AddChildUnderAndAboveAReference) {
    auto parent = box("parent");
    for (const char* n : {"a", "ref", "c"})
        parent->addChild(box(n));
    DisplayObject& ref = *parent->getChildByName("ref");
    ref.setPosition(7, 8);

    auto below = box("below");
    // The new child takes the reference's index and pushes it up by one, and it also takes over
    // the position (7, 8).
    Util::addChildUnder(below, ref);
    EXPECT_EQ(childNames(*parent), (std::vector<std::string>{"a", "below", "ref", "c"}));
    EXPECT_EQ(Util::getPos(*below), (Point{7, 8}));

    auto above = box("above");
    // With false the object keeps its own position instead of taking over the reference's.
    Util::addChildAbove(above, ref, false);
    EXPECT_EQ(childNames(*parent), (std::vector<std::string>{"a", "below", "ref", "above", "c"}));
    EXPECT_EQ(Util::getPos(*above), (Point{0, 0}));

    // An object of the same parent is taken out first, so it lands right next to the reference.
    Util::addChildUnder(parent->childPtrAt(4), ref); // c
    EXPECT_EQ(childNames(*parent), (std::vector<std::string>{"a", "below", "c", "ref", "above"}));
    // The reference's index has to be read after a is taken out. It drops from 3 to 2 then; with
    // the old value a would land behind "above".
    Util::addChildAbove(parent->childPtrAt(0), ref); // a
    EXPECT_EQ(childNames(*parent), (std::vector<std::string>{"below", "c", "ref", "a", "above"}));

    // A reference without a parent does nothing.
    auto loose = box("loose");
    auto other = box("other");
    Util::addChildUnder(other, *loose);
    EXPECT_EQ(other->parent(), nullptr);

    // Nested: the child of the container that holds the deep object is the reference.
    auto deepHolder = box("holder");
    auto deep = box("deep");
    deepHolder->addChild(box("mid"));
    // The cast holds because box() makes nothing but Containers.
    static_cast<Container*>(deepHolder->getChildAt(0))->addChild(deep);
    parent->addChild(deepHolder);
    // deep is two levels down, so the new object goes next to holder, the direct child of parent
    // on the way to it.
    Util::addChildUnderNested(*parent, box("nestedBelow"), *deep);
    Util::addChildAboveNested(*parent, box("nestedAbove"), *deep);
    EXPECT_EQ(childNames(*parent), (std::vector<std::string>{"below", "c", "ref", "a", "above", "nestedBelow",
                                                             "holder", "nestedAbove"}));
    // loose is nowhere below parent, so there is no place to insert and the count stays the same.
    Util::addChildUnderNested(*parent, box("nowhere"), *loose);
    EXPECT_EQ(parent->numChildren(), 8);
}

TEST_F(UtilPlacementTest, RemoveReplaceAndFindChildContaining) {
    auto parent = box("parent");
    for (const char* n : {"a", "b", "c"})
        parent->addChild(box(n));
    auto inner = box("inner");
    static_cast<Container*>(parent->getChildByName("b"))->addChild(inner);

    // The answer is the direct child whose subtree holds the object, not the object's own parent
    // in general. A direct child counts as containing itself, but the container does not count as
    // one of its children.
    EXPECT_EQ(Util::findChildContaining(*parent, inner.get()), parent->getChildByName("b"));
    EXPECT_EQ(Util::findChildContaining(*parent, parent->getChildByName("c")), parent->getChildByName("c"));
    EXPECT_EQ(Util::findChildContaining(*parent, parent.get()), nullptr);
    EXPECT_EQ(Util::findChildContaining(*parent, nullptr), nullptr);

    auto fresh = box("fresh");
    // The new object takes over the index of the old one and not the top of the list.
    Util::replace(*parent->getChildByName("b"), fresh);
    EXPECT_EQ(childNames(*parent), (std::vector<std::string>{"a", "fresh", "c"}));
    auto orphan = box("orphan");
    Util::replace(*orphan, box("never")); // no parent: nothing
    EXPECT_EQ(orphan->parent(), nullptr);

    // An object without a parent and a null pointer are both accepted, so callers need not check
    // first.
    Util::remove(parent->getChildByName("a"));
    Util::remove(nullptr);
    Util::remove(orphan.get());
    EXPECT_EQ(childNames(*parent), (std::vector<std::string>{"fresh", "c"}));
    Util::removeChildren(*parent);
    EXPECT_EQ(parent->numChildren(), 0);
}

TEST_F(UtilPlacementTest, PathsAndAncestors) {
    // The tree built below is stage > root > btn_big, which holds a and b, with inB inside b.
    auto root = box("root"), a = box("a"), b = box("b"), inB = box("inB");
    auto button = std::make_shared<Button>();
    button->setName("btn_big");
    stage.addChild(root);
    root->addChild(button);
    button->addChild(a);
    button->addChild(b);
    b->addChild(inB);

    struct Case {
        DisplayObject* start;
        std::string path;
        DisplayObject* root;
        DisplayObject* expected;
    };
    // A relative path starts at the object: "." stays, ".." goes to the parent and a name picks a
    // child. A leading slash starts at the given root or, if that is null, at the topmost
    // ancestor, whose own name is not part of the path. A step that finds nothing ends in null:
    // from a, the fourth ".." already leaves the stage.
    const Case cases[] = {
        {a.get(), "../b/inB", nullptr, inB.get()},
        {a.get(), "../missing/inB", nullptr, nullptr},
        {a.get(), ".", nullptr, a.get()},
        {a.get(), "./../b", nullptr, b.get()},
        {inB.get(), "/root/btn_big/a", nullptr, a.get()}, // from the topmost ancestor: the stage
        {inB.get(), "/a", button.get(), a.get()},         // from the given root
        {inB.get(), "/", nullptr, &stage},
        {a.get(), "../../../../..", nullptr, nullptr},
        {a.get(), "x", nullptr, nullptr}, // a has no children
    };
    for (const Case& c : cases)
        EXPECT_EQ(Util::getDisplayObjectByPath(*c.start, c.path, c.root), c.expected) << c.path;

    EXPECT_EQ(Util::getRoot(*inB), &stage);
    // A tree that is not on the stage has a root too: its topmost container.
    auto detached = box("detached"), leaf = box("leaf");
    detached->addChild(leaf);
    EXPECT_EQ(Util::getRoot(*leaf), detached.get());

    // The search starts at the parent, so the button does not find itself unless the last argument
    // is true.
    EXPECT_EQ(Util::findAncestorOfClass(*inB, Button::staticClass()), button.get());
    EXPECT_EQ(Util::findAncestorOfClass(*button, Button::staticClass()), nullptr);
    EXPECT_EQ(Util::findAncestorOfClass(*button, Button::staticClass(), true), button.get());
    EXPECT_EQ(Util::getParentByType(*button, Button::staticClass()), button.get())
        << "from the object itself";
    // The walk stops at the object that has no parent without testing it, although the stage is of
    // the wanted class.
    EXPECT_EQ(Util::getParentByType(*inB, Stage::staticClass()), nullptr) << "never the root of the tree";
    EXPECT_EQ(Util::getAncestorByName(*inB, "btn_big"), button.get());
    // The whole name has to match unless the last argument is true; then "big" is found within
    // "btn_big".
    EXPECT_EQ(Util::getAncestorByName(*inB, "big"), nullptr);
    EXPECT_EQ(Util::getAncestorByName(*inB, "big", true), button.get());
    EXPECT_EQ(Util::getAncestorByName(*b, "b"), nullptr) << "from the parent upwards";
}

TEST_F(UtilPlacementTest, ChildLookupsByNameAndType) {
    auto top = box("top");
    auto btn1 = std::make_shared<Button>();
    btn1->setName("btn_1");
    auto holder = box("holder_btn");
    auto btn2 = std::make_shared<Button>();
    btn2->setName("btn_2");
    // A plain Container with the same name as the Button around it, so that lookups by name and by
    // type give different results.
    auto deepBtn = box("btn_2");
    btn2->addChild(deepBtn);
    holder->addChild(btn2);
    top->addChild(btn1);
    top->addChild(holder);
    top->addChild(square("art", 5));

    // The first direct child of the class is returned.
    EXPECT_EQ(Util::getChildType(*top, Button::staticClass()), btn1.get());
    EXPECT_EQ(Util::getChildType(*top, Shape::staticClass()), top->getChildByName("art"));
    EXPECT_EQ(Util::getChildType(*holder, Shape::staticClass()), nullptr);
    // A part of the name is enough here, but only direct children are looked at, so neither btn_2
    // appears.
    EXPECT_EQ(names(Util::getChildrenByName(*top, "btn")), (std::vector<std::string>{"btn_1", "holder_btn"}));
    EXPECT_EQ(names(Util::getChildrenByNameRec(*top, "btn_2")), (std::vector<std::string>{"btn_2", "btn_2"}));
    EXPECT_EQ(Util::getChildrenByNameRec(*top, "btn_2")[0], deepBtn) << "matches inside a child come first";
    // The last argument allows partial names. Each child's subtree is listed before the child
    // itself, which puts holder_btn after both objects inside it.
    EXPECT_EQ(names(Util::getChildrenByNameRec(*top, "btn", true)),
              (std::vector<std::string>{"btn_1", "btn_2", "btn_2", "holder_btn"}));
    // The inner btn_2 is missing because it is a plain Container. The next check finds it, and the
    // Buttons as well, since a derived class matches its base.
    EXPECT_EQ(names(Util::getChildrenByTypeRec(*top, Button::staticClass())),
              (std::vector<std::string>{"btn_1", "btn_2"}));
    EXPECT_EQ(names(Util::getChildrenByTypeRec(*top, Container::staticClass())),
              (std::vector<std::string>{"btn_1", "btn_2", "btn_2", "holder_btn"}));
    EXPECT_TRUE(Util::hasChildNameType(*top, "btn_1", Button::staticClass()));
    // Name and type must fit the same child: holder_btn has the name but is no Button. The name
    // must also be complete, so "btn" finds nothing.
    EXPECT_FALSE(Util::hasChildNameType(*top, "holder_btn", Button::staticClass()));
    EXPECT_FALSE(Util::hasChildNameType(*top, "btn", Button::staticClass()));
}

TEST_F(UtilPlacementTest, ObjectsUnderAPointByClass) {
    // outer (Button) > inner (Button) > two overlapping squares; a second button in front elsewhere.
    auto outer = std::make_shared<Button>(), inner = std::make_shared<Button>(),
         side = std::make_shared<Button>();
    outer->setName("outer");
    inner->setName("inner");
    side->setName("side");
    // The squares cover 0 to 50, 10 to 60 and 30 to 80 on both axes. (40, 40) therefore hits all
    // three and (5, 5) only s1.
    inner->addChild(square("s1", 50));
    inner->addChild(square("s2", 50, 10, 10));
    outer->addChild(inner);
    side->addChild(square("s3", 50, 30, 30));
    stage.addChild(outer);
    stage.addChild(side);
    const ClassInfo& button = Button::staticClass();

    // Each shape under the point leads up to the nearest Button not yet listed: s3 gives side, s2
    // gives inner, and s1 finds inner taken and goes on to outer.
    EXPECT_EQ(names(Util::getObjectsUnderPointByClass(stage, {40, 40}, button)),
              (std::vector<std::string>{"side", "inner", "outer"}))
        << "front-most first; a second shape of inner walks on past it to outer";
    EXPECT_EQ(names(Util::getObjectsUnderPointByClass(stage, {40, 40}, button, 0, nullptr, false)),
              (std::vector<std::string>{"side", "inner", "outer"}));
    // The number limits the results, counted from the front; the 0 used above means no limit.
    EXPECT_EQ(names(Util::getObjectsUnderPointByClass(stage, {40, 40}, button, 2)),
              (std::vector<std::string>{"side", "inner"}));
    // Only one shape is hit, so the walk ends at its first Button. With false, as in the next
    // check, it goes on and collects outer too.
    EXPECT_EQ(names(Util::getObjectsUnderPointByClass(stage, {5, 5}, button)),
              (std::vector<std::string>{"inner"}));
    EXPECT_EQ(names(Util::getObjectsUnderPointByClass(stage, {5, 5}, button, 0, nullptr, false)),
              (std::vector<std::string>{"inner", "outer"}));

    // Buttons already in this list are passed over, and each one found is added to it. A caller
    // who reuses the list for a second search will not get the same objects again.
    Util::DisplayList exclusion{side};
    EXPECT_EQ(names(Util::getObjectsUnderPointByClass(*outer, {40, 40}, button, 0, &exclusion)),
              (std::vector<std::string>{"inner", "outer"}));
    EXPECT_EQ(names(exclusion), (std::vector<std::string>{"side", "inner", "outer"}))
        << "the caller's list grows";
    // An object that is not on the stage gives an empty list, as does a point with nothing under
    // it.
    EXPECT_TRUE(Util::getObjectsUnderPointByClass(*box("offStage"), {40, 40}, button).empty());
    EXPECT_TRUE(Util::getObjectsUnderPointByClass(stage, {500, 500}, button).empty());
}

TEST_F(UtilPlacementTest, PointerAndChildListPrint) {
    auto clip = box("clip");
    clip->setPosition(100, 100);
    stage.addChild(clip);
    stage.pointerMove({130, 140});
    // The result is in stage coordinates; the clip's own offset of (100, 100) is not subtracted.
    EXPECT_EQ(Util::getMouseStage(*clip), (Point{130, 140}));

    auto parent = box("menu");
    parent->addChild(square("art", 4));
    // The clip is left without a name, so its line ends in the space after the class name.
    parent->addChild(std::make_shared<Clip>());
    debugLog().clearCaptured();
    debugLog().setCapture(true);
    Util::traceChildrenTypeName(*parent);
    const auto lines = debugLog().captured();
    debugLog().setCapture(false);
    debugLog().clearCaptured();
    EXPECT_EQ(lines, (std::vector<std::string>{"----------", "NumChildren: 2",
                                               "Child[0]: platform.display::Shape art",
                                               "Child[1]: platform.display::Clip ", "----------"}));
}

} // namespace
} // namespace tav::fw
