// Child lists and the tree events that adding and removing send.
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

namespace tav {
namespace {

// Builds small trees of named containers and checks child order, parent and stage links, refused
// calls and the events sent when objects join or leave. Order is compared through lists of names,
// where index 0 is the bottom child. The event test writes each listener call to a log with the
// listening object, the event type, the target and whether the object was on a stage at that
// moment, so one comparison covers both the order of events and the state of the tree.
std::shared_ptr<Container> named(const std::string& n) {
    auto c = std::make_shared<Container>();
    c->setName(n);
    return c;
}

std::vector<std::string> names(const Container& c) {
    std::vector<std::string> out;
    for (const auto& ch : c.children())
        out.push_back(ch->name());
    return out;
}

TEST(ContainerTest, ChildOperations) {
    auto p = named("p");
    auto a = named("a"), b = named("b"), c = named("c");
    p->addChild(a);
    p->addChild(b);
    p->addChildAt(c, 0);
    EXPECT_EQ((std::vector<std::string>{"c", "a", "b"}), names(*p));
    EXPECT_EQ(p->getChildByName("a"), a.get());
    EXPECT_EQ(p->getChildAt(2), b.get());
    EXPECT_EQ(p->getChildAt(3), nullptr);
    EXPECT_EQ(p->getChildIndex(b.get()), 2);
    // Moving b from index 2 to 0 shifts the others up by one, whereas swapChildren() below
    // exchanges two children and leaves the rest in place.
    EXPECT_TRUE(p->setChildIndex(b.get(), 0));
    EXPECT_EQ((std::vector<std::string>{"b", "c", "a"}), names(*p));
    p->addChild(b); // already a child: moves to the top
    EXPECT_EQ((std::vector<std::string>{"c", "a", "b"}), names(*p));
    EXPECT_TRUE(p->swapChildren(c.get(), b.get()));
    EXPECT_EQ((std::vector<std::string>{"b", "a", "c"}), names(*p));
    // Removal hands back the shared pointer, so the caller can keep the child alive. Removing a
    // again finds no such child and gives null.
    EXPECT_EQ(p->removeChildAt(1), a);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(p->removeChild(a.get()), nullptr);
    EXPECT_EQ(p->numChildren(), 2);

    auto q = named("q");
    q->addChild(b); // re-parenting takes it out of p
    EXPECT_EQ(b->parent(), q.get());
    EXPECT_EQ((std::vector<std::string>{"c"}), names(*p));
    p->addChild(q);
    EXPECT_TRUE(p->contains(b.get()));
    // A container counts as containing itself.
    EXPECT_TRUE(p->contains(p.get()));
    EXPECT_FALSE(q->contains(c.get()));
}

TEST(ContainerTest, RefusesCyclesAndBadIndexes) {
    auto p = named("p"), q = named("q");
    p->addChild(q);
    // q already sits inside p, so adding p to q would close a loop. A refused call returns null
    // and leaves the child list as it was.
    EXPECT_EQ(q->addChild(p), nullptr);
    EXPECT_EQ(p->addChild(p), nullptr);
    // p has one child, so index 5 lies beyond the end and is refused, not cut to fit.
    EXPECT_EQ(p->addChildAt(named("x"), 5), nullptr);
    EXPECT_EQ(p->removeChildAt(-1), nullptr);
    EXPECT_EQ(p->numChildren(), 1);
}

TEST(ContainerTest, TreeEventsReachEveryObjectOfTheSubtree) {
    auto stage = std::make_shared<Stage>();
    auto branch = named("branch"), leaf = named("leaf");
    // Joined before the listeners are attached, so this step logs nothing.
    branch->addChild(leaf);
    std::vector<std::string> log;
    for (auto* o : {branch.get(), leaf.get()}) {
        for (const char* type :
             {Event::ADDED, Event::ADDED_TO_STAGE, Event::REMOVED, Event::REMOVED_FROM_STAGE}) {
            // Captures o by value because it changes with each turn of the loop.
            o->addEventListener(type, Listener::make([&log, o](Event& e) {
                                    log.push_back(o->name() + " " + e.type() + " " +
                                                  static_cast<DisplayObject*>(e.target())->name() +
                                                  (o->stage() ? " on" : " off"));
                                }));
        }
    }
    stage->addChild(branch);
    // The leaf logs no "added": that event goes to the branch and bubbles upwards, never down.
    // "addedToStage" goes to each object in turn as its own target, parent first.
    EXPECT_EQ((std::vector<std::string>{"branch added branch on", "branch addedToStage branch on",
                                        "leaf addedToStage leaf on"}),
              log);
    log.clear();
    stage->removeChild(branch.get());
    EXPECT_EQ((std::vector<std::string>{"branch removed branch on", "branch removedFromStage branch on",
                                        "leaf removedFromStage leaf on"}),
              log)
        << "removal events go out while the objects are still on the stage";
    EXPECT_EQ(leaf->stage(), nullptr);
    log.clear();
    // Adding below an object that is not on a stage sends only "added", which bubbles.
    auto loose = named("loose");
    // Detaching the leaf sends events too, so the log is cleared after it.
    branch->removeChild(leaf.get());
    log.clear();
    loose->addChild(leaf);
    EXPECT_EQ((std::vector<std::string>{"leaf added leaf off"}), log);
}

TEST(ContainerTest, RootIsTheTopObjectUnderTheStage) {
    auto stage = std::make_shared<Stage>();
    auto root = named("root"), kid = named("kid");
    root->addChild(kid);
    // Without a stage the topmost ancestor is the root. Joining a stage does not change that,
    // because the stage itself is not counted.
    EXPECT_EQ(kid->root(), root.get());
    EXPECT_EQ(kid->stage(), nullptr);
    stage->addChild(root);
    EXPECT_EQ(kid->root(), root.get());
    EXPECT_EQ(kid->stage(), stage.get());
}

} // namespace
} // namespace tav
