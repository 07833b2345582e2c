// The game state: the unit stack stepped forward and back, stores with and without overwriting, bodies
// kept apart, and one GameData per unit.
#include "framework/FrameworkClasses.h"
#include "framework/body/Body.h"
#include "framework/main/GameData.h"
#include "framework/main/GameState.h"

#include <gtest/gtest.h>

namespace tav::fw {
namespace {

TEST(GameStateTest, TheStackStepsForwardAndBackAndKeepsItsFirstUnit) {
    auto state = std::make_shared<GameState>("menu");
    // The second "b" equals the unit on top, so stepping to it adds nothing: three steps leave
    // three entries, counting "menu".
    for (const char* unit : {"a", "b", "b"})
        state->stepForward(unit);
    EXPECT_EQ(state->stack(), (std::vector<std::string>{"menu", "a", "b"}));
    EXPECT_EQ(state->stepBack(1), "a");
    state->stepForward("b");
    // The stack is menu, a, b here, so just two entries can go. Asking for 5 stops at the first
    // unit instead of emptying the stack.
    EXPECT_EQ(state->stepBack(5), "menu");
    EXPECT_EQ(state->stack(), (std::vector<std::string>{"menu"}));
    EXPECT_EQ(state->stepBack(1), "menu") << "the last unit stays";
}

TEST(GameStateTest, StoresOverwriteUnlessAskedNotToAndFalseLikeCountsAsEmpty) {
    auto state = std::make_shared<GameState>("menu");
    state->store("a", "score", 0);
    // With false as the last argument a store gives way to a value already there, unless that
    // value is false-like. So 5 replaces 0 here, while 7 is later refused because 5 is present.
    state->store("a", "score", 5, false);
    EXPECT_EQ(state->getData("a", "score").number(), 5) << "0 counts as no value";
    state->store("a", "score", 7, false);
    EXPECT_EQ(state->getData("a", "score").number(), 5);
    state->store("a", "score", 9);
    EXPECT_EQ(state->getData("a", "score").number(), 9);
    // The two kinds of absence differ: a unit that has stored nothing gives null, a known unit
    // without that name gives undefined.
    EXPECT_TRUE(state->getData("nobody", "score").isNull());
    EXPECT_TRUE(state->getData("a", "missing").isUndefined());

    registerFrameworkClasses();
    auto body = Entity::make<Body>();
    state->store("a", "doll", Value(body));
    EXPECT_EQ(state->getBody("a", "doll"), body);
    EXPECT_TRUE(state->getData("a", "doll").isUndefined()) << "bodies are kept apart";
    EXPECT_EQ(state->getBody("b", "doll"), nullptr);
}

TEST(GameStateTest, EachUnitHasOneGameDataThatReadsAnyUnit) {
    auto state = std::make_shared<GameState>("menu");
    auto menu = state->getGameData();
    EXPECT_EQ(state->getGameData(), menu);
    menu->store("seen", true);
    state->stepForward("play");
    auto play = state->getGameData();
    EXPECT_NE(play, menu);
    EXPECT_EQ(play->unit(), "play");
    EXPECT_TRUE(play->getData("seen", "menu").boolean());
    // Without a unit name the read goes to the object's own unit, "play", which has stored
    // nothing.
    EXPECT_TRUE(play->getData("seen").isNull());
    // A GameData does not keep its state alive. It may outlive the state, and its reads then
    // answer null.
    state.reset();
    EXPECT_TRUE(play->getData("seen", "menu").isNull()) << "the state is gone";
}

} // namespace
} // namespace tav::fw
