// The render tree's check of its own records: quiet while they hold, naming the object when they do not.
#include "platform/render/RenderTree.h"

#include "Scenes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tav {
namespace {

using namespace test;
using ::testing::HasSubstr;

TEST(RenderTreeValidate, NamesTheObjectWhoseRecordNoLongerHoldsUntilTheUpdate) {
    auto dot = rectShape(0, 0, 10, 10, Color{0xFF0000, 1});
    dot->setName("dot");
    auto other = rectShape(20, 0, 10, 10, Color{0x0000FF, 1});
    auto root = group({dot, other});
    root->setName("root");
    RenderTree tree(*root, {}, 1, 1, DirtyFlags::Keep);
    tree.build();
    EXPECT_EQ(tree.validate(), "");

    std::vector<PixelBox> damage;
    dot->setX(5); // the records still hold the old place
    EXPECT_THAT(tree.validate(), HasSubstr("'dot'"));
    EXPECT_THAT(tree.validate(), HasSubstr("settings differ"));
    tree.update(damage);
    EXPECT_EQ(tree.validate(), "");

    root->removeChild(other.get());
    EXPECT_THAT(tree.validate(), HasSubstr("'root'"));
    tree.update(damage);
    EXPECT_EQ(tree.validate(), "");

    auto mask = rectShape(0, 0, 4, 4, Color{0, 1});
    root->addChild(mask);
    tree.update(damage);
    dot->setMask(mask);
    EXPECT_THAT(tree.validate(), HasSubstr("'dot'"));
    tree.update(damage);
    EXPECT_EQ(tree.validate(), "");
}

} // namespace
} // namespace tav
