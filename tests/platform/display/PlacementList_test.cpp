// The validator of a clip's placement record: each rule, broken on purpose, is reported naming the
// placement; a whole record passes.
#include "platform/display/PlacementList.h"

#include "platform/display/Container.h"
#include "platform/display/Shape.h"
#include "platform/timeline/Symbol.h"

#include <gtest/gtest.h>

namespace tav {
namespace {

// Only these three fields matter to the tests, so the rest of the element keeps its defaults.
FrameElement placed(int placementId, int depth) {
    FrameElement e;
    e.placementId = placementId;
    e.kind = ElementKind::Shape;
    e.depth = depth;
    return e;
}

TEST(PlacementListTest, TheValidatorReportsEachBrokenRuleNamingThePlacement) {
    auto owner = std::make_shared<Container>();
    owner->setName("panel");
    auto a = std::make_shared<Shape>(), b = std::make_shared<Shape>(), stray = std::make_shared<Shape>();
    a->setName("a");
    b->setName("b");
    stray->setName("stray");
    // Only a and b join the clip; stray stays outside so that one case can record an object which
    // is not a child.
    owner->addChild(a);
    owner->addChild(b);
    const std::vector<FrameElement> frame{placed(1, 0), placed(2, 3)};

    struct Case {
        const char* what;
        std::vector<PlacementList::Entry> entries;
        std::string expected; // empty: the record is whole
    };
    // An entry with an empty object is valid: the record keeps the placement even when its object
    // is gone.
    const std::vector<Case> cases{
        {"a whole record", {{1, 0, a}, {2, 3, b}}, ""},
        {"a record whose object code took out", {{1, 0, {}}, {2, 3, b}}, ""},
        {"one placement twice", {{1, 0, a}, {1, 0, {}}}, "placement 1 is recorded twice in \"panel\""},
        {"a placement the frame does not place",
         {{1, 0, a}, {7, 0, {}}},
         "placement 7 is recorded but the current frame does not place it in \"panel\""},
        {"the wrong depth",
         {{1, 0, a}, {2, 1, b}},
         "placement 2 is recorded at depth 1 but the frame places it at 3 in \"panel\""},
        {"an object that is not a child",
         {{1, 0, stray}},
         "placement 1 holds \"stray\", which is not a child of the clip in \"panel\""},
        {"one object held twice",
         {{1, 0, a}, {2, 3, a}},
         "placement 2 holds \"a\", which placement 1 holds too in \"panel\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh list for each case keeps one case's entries from showing up as faults in the
        // next.
        PlacementList list;
        for (const auto& e : c.entries)
            list.add(e);
        std::optional<std::string> problem = list.validate(*owner, frame);
        // No problem becomes the empty string, so whole and broken records go through the same
        // comparison.
        EXPECT_EQ(problem.value_or(""), c.expected);
    }
}

TEST(PlacementListTest, TakingEndedPlacementsAnswersTheirObjectsAndForgettingKeepsTheRecord) {
    auto owner = std::make_shared<Container>();
    auto a = std::make_shared<Shape>(), b = std::make_shared<Shape>();
    owner->addChild(a);
    owner->addChild(b);
    PlacementList list;
    list.add({1, 0, a});
    list.add({2, 0, b});
    list.add({3, 0, {}});

    std::shared_ptr<DisplayObject> ended;
    const std::vector<FrameElement> onlyTwo{placed(2, 0)};
    // Each call takes out one ended placement, in the order recorded here: first 1, then 3. The
    // answer is false once only placements still in the frame remain.
    ASSERT_TRUE(list.takeEnded(onlyTwo, ended));
    EXPECT_EQ(ended, a);
    ASSERT_TRUE(list.takeEnded(onlyTwo, ended));
    // The out parameter still held a from the previous call, so this also checks that it is
    // overwritten with null.
    EXPECT_EQ(ended, nullptr) << "placement 3 held no object";
    EXPECT_FALSE(list.takeEnded(onlyTwo, ended));
    ASSERT_EQ(list.entries().size(), 1u);

    list.forget(b.get());
    ASSERT_NE(list.find(2), nullptr);
    // b is still owned by this test and by the clip, so the null comes from forget and not from an
    // expired object.
    EXPECT_EQ(list.find(2)->object.lock(), nullptr);
    EXPECT_EQ(list.findObject(b.get()), nullptr);
}

} // namespace
} // namespace tav
