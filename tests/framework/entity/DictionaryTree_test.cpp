// The listener tree: paths of identity keys, branches, removal and walks.
#include "framework/entity/DictionaryTree.h"

#include <gtest/gtest.h>

namespace tav::fw {
namespace {

// Joins the keys of a path with commas, so a whole path can be compared as one text.
std::string pathText(const List& path) {
    std::string s;
    for (const Value& v : path) {
        if (!s.empty()) s += ',';
        s += v.toString();
    }
    return s;
}

TEST(DictionaryTree, BranchesRetrieveWalkAndRemove) {
    DictionaryTree tree;
    Value a = Value::list({1}); // keys by identity: two lists with equal contents are different keys
    Value aTwin = Value::list({1});
    Value f = Function::make([] {}, "f"), g = Function::make([] {}, "g");
    tree.store({a, "t", f, false}, 1);
    tree.store({a, "u", g, false}, 1);

    // A path that ends above the leaves gives a branch. Paths walked from it are relative to it:
    // the stored a, "t", f, false shows up as f, false.
    auto branch = DictionaryTree::branchOf(tree.retrieve({a, "t"}));
    ASSERT_TRUE(branch);
    std::vector<std::string> seen;
    branch->forEach(
        [&](const List& path, const Value& v) { seen.push_back(pathText(path) + "=" + v.toString()); });
    EXPECT_EQ(seen, (std::vector<std::string>{"function f,false=1"}));

    EXPECT_TRUE(tree.retrieve({aTwin, "t"}).isUndefined());
    EXPECT_TRUE(tree.retrieve({a, "t", g}).isUndefined());
    // A path that runs on past a stored value gives undefined, just like one with an unknown key.
    EXPECT_TRUE(tree.retrieve({a, "t", f, false, "deeper"}).isUndefined());
    EXPECT_EQ(tree.values().size(), 2u);

    // Removing a short path takes everything below it, here both "t" and "u". The branch fetched
    // earlier is emptied too, so holders of it see the removal.
    tree.remove({a});
    EXPECT_TRUE(tree.isEmpty());
    EXPECT_TRUE(branch->isEmpty()) << "a removed branch is flushed";
}

TEST(DictionaryTree, StoreReplacesAndRemoveOfAMissingPathDoesNothing) {
    DictionaryTree tree;
    tree.store({"x", "y"}, 1);
    tree.store({"x", "y"}, 2);
    tree.store({"x", "z"}, 3);
    // The first key exists and the second does not. Nothing may be removed in that case, or the
    // siblings under "x" would be lost.
    tree.remove({"x", "nothing"});
    tree.remove({"nothing", "y"});
    EXPECT_EQ(tree.retrieve({"x", "y"}).toString(), "2");
    tree.remove({"x", "y"});
    EXPECT_EQ(tree.values().size(), 1u);
    EXPECT_FALSE(DictionaryTree::branchOf(tree.retrieve({"x"}))->isEmpty());
    tree.flush();
    EXPECT_TRUE(tree.isEmpty());
}

TEST(DictionaryTree, SubclassFilterNarrowsTheWalk) {
    // The filter judges stored values and not branches. Branch "a" is still entered although it is
    // no number, so 1 is found and "text" is left out.
    struct OnlyNumbers : DictionaryTree {
        bool filter(const Value& v) const override { return v.isNumber(); }
    };
    OnlyNumbers tree;
    tree.store({"a", "b"}, 1);
    tree.store({"a", "c"}, "text");
    tree.store({"d"}, 2);
    List values = tree.values();
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0].toString(), "1");
    EXPECT_EQ(values[1].toString(), "2");
}

TEST(DictionaryTree, WalkMayChangeTheTree) {
    DictionaryTree tree;
    tree.store({"a", 1}, 1);
    tree.store({"a", 2}, 1);
    tree.store({"b", 1}, 1);
    int visits = 0;
    tree.forEach([&](const List& path, const Value&) {
        ++visits;
        // Each visit removes its own entry, using a copy of the path, since the reference belongs
        // to the walk. All three entries are still visited, so removal does not make the walk skip
        // any.
        tree.remove(List(path));
    });
    EXPECT_EQ(visits, 3);
    EXPECT_TRUE(tree.values().empty());
}

} // namespace
} // namespace tav::fw
