/*
 * Checks the functions that scripts use to name display objects and aim at them: resolvePath and
 * pathOf turn paths into objects and back, isShown tells whether an object can be seen, and
 * findShapePoint and findTapPoint pick a stage position. The two point finders differ in purpose.
 * findShapePoint looks only at the drawn shape, while findTapPoint must give a position where a
 * press really arrives, so visibility, covering, masks and mouse settings all count. Small trees
 * made with box() supply the objects.
 */
#include "app/ObjectPath.h"

#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/SvgPath.h"
#include "support/TestSymbols.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace tav::app {
namespace {

// The square is an unnamed Shape and is added first, so it is child #0 of the box. Children added
// later start at #1 and lie in front of it. Presses go to the container, not to the Shape.
std::shared_ptr<Container> box(const std::string& name, double x, double y, double size) {
    auto c = std::make_shared<Container>();
    c->setName(name);
    c->setPosition(x, y);
    c->addChild(std::make_shared<Shape>(test::squareArt(size)));
    return c;
}

// stage > root > panel > {button, unnamed shape}; root > panel (a second one, same name) and a shape "art".
struct PathTree {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(800, 600, 30);
    std::shared_ptr<Container> root = std::make_shared<Container>();
    std::shared_ptr<Container> panel = box("panel", 0, 0, 10);
    std::shared_ptr<Container> button = box("button", 0, 0, 5);
    std::shared_ptr<Container> secondPanel = box("panel", 0, 0, 10);
    std::shared_ptr<Shape> art = std::make_shared<Shape>(test::squareArt(3));
    // The order of the addChild calls fixes the indices that the tests rely on: under root, panel
    // is #0, secondPanel #1 and art #2; under panel, the square is #0 and button #1.
    PathTree() {
        stage->addChild(root);
        root->addChild(panel);
        root->addChild(secondPanel);
        panel->addChild(button);
        art->setName("art");
        root->addChild(art);
    }
};

TEST(ObjectPathTest, ResolvesNamesStepByStepTakingTheFirstChildOfAName) {
    PathTree t;
    EXPECT_EQ(resolvePath(*t.root, ".").object, t.root.get());
    EXPECT_EQ(resolvePath(*t.root, "panel").object, t.panel.get());
    EXPECT_EQ(resolvePath(*t.root, "panel/button").object, t.button.get());
    EXPECT_EQ(resolvePath(*t.root, "art").object, t.art.get());
}

TEST(ObjectPathTest, ErrorsSayWhereThePathBroke) {
    PathTree t;
    struct Case {
        const char* path;
        const char* message;
    };
    // A dot means the root only when it is the whole path, so "./panel" looks for a child named
    // ".". Panel has two children, #0 and #1, which makes #2 the first index out of range.
    const Case cases[] = {
        {"missing", "no object \"missing\": \".\" has no child named \"missing\""},
        {"panel/nope/button", "\"panel\" has no child named \"nope\""},
        {"art/x", "\"art\" is a Shape, which has no children"},
        {"", "empty path"},
        {"/panel", "empty name"},
        {"panel/", "empty name"},
        {"panel//button", "empty name"},
        {"./panel", "\".\" has no child named \".\""},
        {"panel/#2", "\"panel\" has 2 children, so no child #2"},
        {"panel/#", "is not a child number"},
        {"panel/#-1", "is not a child number"},
        {"panel/#1x", "is not a child number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        PathLookup found = resolvePath(*t.root, c.path);
        EXPECT_EQ(found.object, nullptr);
        EXPECT_NE(found.error.find(c.message), std::string::npos) << found.error;
    }
}

TEST(ObjectPathTest, AHashStepTakesTheChildAtThatIndex) {
    PathTree t;
    EXPECT_EQ(resolvePath(*t.root, "#0").object, t.panel.get());
    // By name only the first "panel" can be reached, so the index is the way to the second one.
    EXPECT_EQ(resolvePath(*t.root, "#1").object, t.secondPanel.get()) << "reaches the second of two names";
    EXPECT_EQ(resolvePath(*t.root, "panel/#1").object, t.button.get());
    EXPECT_EQ(resolvePath(*t.root, "#0/#0").object, t.panel->getChildAt(0));
    // What pathOf writes, resolvePath reads back.
    DisplayObject* unnamed = t.panel->getChildAt(0);
    // An object without a name can only be written as an index, so this round trip depends on both
    // functions counting children alike.
    EXPECT_EQ(resolvePath(*t.root, pathOf(*unnamed, *t.root)).object, unnamed);
}

TEST(ObjectPathTest, PathOfNamesObjectsFromTheRootAndUnnamedOnesByIndex) {
    PathTree t;
    EXPECT_EQ(pathOf(*t.root, *t.root), ".");
    EXPECT_EQ(pathOf(*t.button, *t.root), "panel/button");
    EXPECT_EQ(pathOf(*t.panel->getChildAt(0), *t.root), "panel/#0");
    // With the arguments the other way round, root is not inside panel, and the answer is an empty
    // string, which resolvePath rejects as an empty path.
    EXPECT_EQ(pathOf(*t.root, *t.panel), "");
}

TEST(ObjectPathTest, ShownNeedsEveryAncestorVisibleAndTheStage) {
    PathTree t;
    EXPECT_TRUE(isShown(*t.button));
    t.root->setVisible(false);
    EXPECT_FALSE(isShown(*t.button));
    t.root->setVisible(true);
    t.stage->setVisible(false);
    EXPECT_FALSE(isShown(*t.button));
    t.stage->setVisible(true);
    // Taking root off the stage leaves every visible flag true, so isShown can't rely on flags
    // alone and must also find the stage at the top of the parents.
    t.stage->removeChild(t.root.get());
    EXPECT_TRUE(t.button->visible());
    EXPECT_FALSE(isShown(*t.button));
}

// A ring: its bounds' centre lies in the hole, so the point must come from the grid.
std::shared_ptr<Shape> ring(double x, double y) {
    auto content = std::make_shared<ShapeContent>();
    ShapeGraphic g;
    // The outer square runs from 0 to 40 and the inner one from 10 to 30. Under the even-odd rule
    // the inner area is enclosed twice and stays empty.
    g.path = parseSvgPath("M0 0 H40 V40 H0 Z M10 10 V30 H30 V10 Z").path;
    g.fill = Color{0xff0000, 1};
    g.fillRule = FillRule::EvenOdd;
    content->graphics.push_back(std::move(g));
    // Bounds are worked out from the graphics in the list, so this has to follow the push_back.
    content->computeBounds();
    auto shape = std::make_shared<Shape>(content);
    shape->setPosition(x, y);
    return shape;
}

TEST(ObjectPathTest, ShapePointIsOnTheDrawnShapeWhateverHidesOrCoversIt) {
    auto stage = std::make_shared<Stage>(800, 600, 30);
    auto square = box("square", 100, 100, 50);
    stage->addChild(square);
    // The square starts at 100 and is 50 wide, so its centre is 100 + 25 = 125 on both axes.
    EXPECT_EQ(findShapePoint(*square), (Point{125, 125})) << "the centre, when it is on the shape";

    square->setVisible(false);
    stage->addChild(box("cover", 90, 90, 70));
    EXPECT_EQ(findShapePoint(*square), (Point{125, 125})) << "hidden and covered make no difference";

    auto r = ring(300, 300);
    stage->addChild(r);
    std::optional<Point> p = findShapePoint(*r);
    ASSERT_TRUE(p);
    EXPECT_TRUE(r->hitTestPoint(p->x, p->y, true));
    // The ring stands at 300, so its centre is 320 and the nearest drawn edge is 10 away. The
    // tolerance of 1.5 leaves room for the spacing of the grid of tried points.
    EXPECT_NEAR(std::hypot(p->x - 320, p->y - 320), 10, 1.5) << "the ring's point nearest to its centre";

    EXPECT_EQ(findShapePoint(*std::make_shared<Container>()), std::nullopt) << "nothing drawn";
}

// A target square at (100,100) size 50 on an 800x600 stage; cases add what is in the way.
struct TapScene {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(800, 600, 30);
    std::shared_ptr<Container> target = box("target", 100, 100, 50);
    TapScene() { stage->addChild(target); }

    // The point must be one where a press really lands on the target.
    void expectReaches(const std::optional<Point>& p, DisplayObject& expected) {
        ASSERT_TRUE(p.has_value());
        // contains() accepts the target itself as well as anything inside it; the last check then
        // pins down which of them gets the press.
        EXPECT_TRUE(target->contains(stage->hitTarget(*p)));
        EXPECT_TRUE((Rect{0, 0, 800, 600}.contains(*p)));
        EXPECT_EQ(stage->hitTarget(*p), &expected);
    }
};

TEST(ObjectPathTest, TapPointIsTheCentreWhenNothingIsInTheWay) {
    TapScene s;
    std::optional<Point> p = findTapPoint(*s.stage, *s.target);
    s.expectReaches(p, *s.target);
    EXPECT_EQ(*p, (Point{125, 125}));
}

TEST(ObjectPathTest, TapPointAvoidsWhatCoversTheCentre) {
    TapScene s;
    auto cover = box("cover", 110, 110, 30); // covers the centre, leaves a 10-wide frame around it
    s.stage->addChild(cover);
    std::optional<Point> p = findTapPoint(*s.stage, *s.target);
    s.expectReaches(p, *s.target);
    // The cover spans 110 to 140 and the target 100 to 150, so the point has to lie in the frame
    // between them.
    EXPECT_FALSE((Rect{110, 110, 30, 30}.contains(*p)));
}

TEST(ObjectPathTest, TapPointStaysOnTheStageArea) {
    TapScene s;
    // The target now spans x from -40 to 10, which leaves only the strip from 0 to 10 where a
    // point is allowed.
    s.target->setPosition(-40, 100); // centre at x = -15, off the stage
    s.expectReaches(findTapPoint(*s.stage, *s.target), *s.target);
}

TEST(ObjectPathTest, TapPointTriesTheFrontMostLeafFirst) {
    TapScene s;
    auto front = std::make_shared<Shape>(test::squareArt(10));
    front->setPosition(40, 0);
    s.target->addChild(front);
    // The front shape covers 140 to 150 across and 100 to 110 down on the stage, so its centre is
    // (145, 105). The big square's centre, (125, 125), would work too but is tried later.
    EXPECT_EQ(findTapPoint(*s.stage, *s.target), (Point{145, 105}));
}

TEST(ObjectPathTest, TapPointOfAChildIsWhereThePressGoesToTheChildOrBelow) {
    TapScene s;
    auto child = box("child", 10, 10, 20);
    auto grandchild = box("grandchild", 0, 0, 5);
    child->addChild(grandchild);
    s.target->addChild(child);
    std::optional<Point> p = findTapPoint(*s.stage, *child);
    ASSERT_TRUE(p);
    // A press on something inside the child still counts as reaching the child, because a
    // descendant is accepted as well.
    EXPECT_TRUE(child->contains(s.stage->hitTarget(*p)));
    // The grandchild is drawn in front, so its centre comes first and the press goes to it.
    EXPECT_EQ(s.stage->hitTarget(*p), grandchild.get());
}

TEST(ObjectPathTest, NoTapPointWhenNoPressCanReachTheTarget) {
    struct Case {
        const char* name;
        // Each setup changes a scene of its own and returns a raw pointer. The object stays alive
        // because the scene, or a container in it, still holds it.
        std::function<DisplayObject*(TapScene&)> setup; // returns the object to tap
    };
    const Case cases[] = {
        {"covered entirely",
         [](TapScene& s) -> DisplayObject* {
             // The cover runs from 90 to 160 and so hides the whole target, 100 to 150, with no
             // edge left over.
             s.stage->addChild(box("cover", 90, 90, 70));
             return s.target.get();
         }},
        {"invisible",
         [](TapScene& s) -> DisplayObject* {
             s.target->setVisible(false);
             return s.target.get();
         }},
        {"only its drawing is invisible",
         [](TapScene& s) -> DisplayObject* {
             // The container stays visible here, but its one Shape does not, so there is nothing
             // under the pointer to hit.
             s.target->getChildAt(0)->setVisible(false);
             return s.target.get();
         }},
        {"off the stage area",
         [](TapScene& s) -> DisplayObject* {
             s.target->setPosition(900, 100);
             return s.target.get();
         }},
        {"not on the stage",
         [](TapScene& s) -> DisplayObject* {
             s.stage->removeChild(s.target.get());
             return s.target.get();
         }},
        {"a shape, which takes no presses",
         [](TapScene& s) -> DisplayObject* { return s.target->getChildAt(0); }},
        {"parent keeps its children's presses",
         [](TapScene& s) -> DisplayObject* {
             auto child = box("child", 0, 0, 20);
             s.target->addChild(child);
             // The child is drawn and uncovered, yet its presses are handed to the parent, so none
             // of them reaches the child itself.
             s.target->setMouseChildren(false);
             return child.get();
         }},
        {"does not take presses, so they pass through",
         [](TapScene& s) -> DisplayObject* {
             s.target->setMouseEnabled(false);
             return s.target.get();
         }},
        {"its only drawing is a mask",
         [](TapScene& s) -> DisplayObject* {
             auto holder = box("holder", 300, 300, 50);
             s.stage->addChild(holder);
             auto other = box("other", 300, 300, 60);
             // Index 0 puts the other box behind everything, so the holder fails because its Shape
             // serves as a mask and not because something covers it.
             s.stage->addChildAt(other, 0);
             other->setMask(holder->childPtrAt(0));
             return holder.get();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TapScene s;
        DisplayObject* target = c.setup(s);
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(findTapPoint(*s.stage, *target), std::nullopt);
    }
}

} // namespace
} // namespace tav::app
