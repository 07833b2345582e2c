/*
 * Checks how a Value is judged false-like, compared, printed and turned into a number, and how
 * functions and class descriptors behave inside one. The table tests send each row through a
 * single conversion, while the others compare pairs with loose or strict equality. Function
 * identity is tested on its own and then through Values, because strict equality and the key hash
 * of a Value both follow it. The tests share no state and can run in any order.
 */
#include "framework/core/BuiltinClasses.h"
#include "framework/core/Value.h"

#include "platform/display/Clip.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tav::fw {
namespace {

// Undefined, null, false, zero, NaN and the empty text are the six. For texts only emptiness
// counts, so "0" and a single blank are true-like. Lists and maps are true-like even when empty.
TEST(Value, FalseLikeValuesAreExactlyTheSix) {
    struct Case {
        Value v;
        bool falseLike;
    };
    const Case cases[] = {
        {Value(), true},
        {Value(nullptr), true},
        {Value(false), true},
        {Value(0), true},
        {Value(NAN), true},
        {Value(""), true},
        {Value(true), false},
        {Value(-0.5), false},
        {Value("0"), false},
        {Value(" "), false},
        {Value::list(), false},
        {Value::map(), false},
        {Value(Function::make([] {})), false},
        {Value(classes::number()), false},
        {Value(std::make_shared<Clip>()), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.v.isFalseLike(), c.falseLike) << c.v.toString();
}

// Undefined and null loosely equal each other, but not zero or false, although all four are
// false-like. Code that tests for a missing value must therefore not swap one check for the other.
TEST(Value, NullAndNoValueAreDistinctStatesButLooselyEqual) {
    EXPECT_TRUE(Value().isUndefined());
    EXPECT_TRUE(Value(nullptr).isNull());
    EXPECT_FALSE(Value().strictlyEquals(Value(nullptr)));
    EXPECT_TRUE(Value().looselyEquals(Value(nullptr)));
    EXPECT_FALSE(Value(nullptr).looselyEquals(Value(0)));
    EXPECT_FALSE(Value().looselyEquals(Value(false)));
}

// A flag or a text meeting a number is compared as a number: true becomes 1, "3" becomes 3 and the
// empty text becomes 0. NaN differs even from itself.
TEST(Value, LooseEqualityCoercesFlagsNumbersAndTexts) {
    EXPECT_TRUE(Value(1).looselyEquals(Value(true)));
    EXPECT_TRUE(Value("3").looselyEquals(Value(3)));
    EXPECT_TRUE(Value("").looselyEquals(Value(0)));
    EXPECT_FALSE(Value("a").looselyEquals(Value("b")));
    EXPECT_FALSE(Value(NAN).looselyEquals(Value(NAN)));
    Value list = Value::list({1});
    EXPECT_TRUE(list.looselyEquals(list));
    EXPECT_FALSE(list.looselyEquals(Value::list({1}))); // lists compare by identity
}

TEST(Value, TextsAsMessagesPrintThem) {
    auto clip = std::make_shared<Clip>();
    struct Case {
        Value v;
        const char* text;
    };
    // Numbers print with as many digits as they need to be told apart, so 0.1 + 0.2 shows its
    // rounding error, and 1e21 is written with an exponent. An inner list is joined with the same
    // comma, so its nesting can't be seen in the text.
    const Case cases[] = {
        {Value(), "undefined"},
        {Value(nullptr), "null"},
        {Value(true), "true"},
        {Value(3), "3"},
        {Value(0.5), "0.5"},
        {Value(-2.25), "-2.25"},
        {Value(NAN), "NaN"},
        {Value(1e21), "1e+21"},
        {Value(0.1 + 0.2), "0.30000000000000004"},
        {Value::list({1, "a", Value::list({2, 3})}), "1,a,2,3"},
        {Value(Function::make([] {}, "onDone")), "function onDone"},
        {Value(clip), "[object Clip]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.v.toString(), c.text);
}

TEST(Value, TextsToNumbers) {
    EXPECT_EQ(Value("12").toNumber(), 12);
    EXPECT_EQ(Value(" 1.5 ").toNumber(), 1.5);
    EXPECT_EQ(Value("0x10").toNumber(), 16);
    EXPECT_EQ(Value("").toNumber(), 0);
    // The whole text has to be a number. Blanks around it are accepted, but a trailing unit gives
    // NaN and not 12.
    EXPECT_TRUE(std::isnan(Value("12px").toNumber()));
    EXPECT_TRUE(std::isnan(Value("nan").toNumber()));
    EXPECT_TRUE(std::isnan(Value().toNumber()));
    // Null converts to 0 while undefined gives NaN, so the two differ here even though they are
    // loosely equal.
    EXPECT_EQ(Value(nullptr).toNumber(), 0);
}

// `onCall` counts its calls and hands back its first argument, so one call shows both that the
// right object was reached and that the arguments arrived.
struct Receiver {
    int calls = 0;
    Value onCall(Args args) {
        ++calls;
        return args.empty() ? Value() : args[0];
    }
    Value other(Args) { return Value(); }
};

// The name given to `Function::of` is only a label: "a" and "b" on the same receiver and method
// are the same function. A made function is identified by the making, so copies match, while two
// functions made from equal code do not.
TEST(Function, IdentityIsTheReceiverAndMethodOrTheMadeFunction) {
    Receiver r, s;
    EXPECT_TRUE(Function::of(&r, &Receiver::onCall, "a").sameAs(Function::of(&r, &Receiver::onCall, "b")));
    EXPECT_FALSE(Function::of(&r, &Receiver::onCall, "a").sameAs(Function::of(&s, &Receiver::onCall, "a")));
    EXPECT_FALSE(Function::of(&r, &Receiver::onCall, "a").sameAs(Function::of(&r, &Receiver::other, "a")));
    Function f = Function::make([] { return 1; });
    Function copy = f;
    EXPECT_TRUE(copy.sameAs(f));
    EXPECT_FALSE(f.sameAs(Function::make([] { return 1; })));
    EXPECT_TRUE(Value(f).strictlyEquals(Value(copy)));
    // Equal values must have equal hashes, or a copy of a function would not be found as a key.
    EXPECT_EQ(Value(f).keyHash(), Value(copy).keyHash());
    EXPECT_EQ(Function::of(&r, &Receiver::onCall, "a").call({7}).number(), 7);
    EXPECT_EQ(r.calls, 1);
}

TEST(Value, InstancesOfBuiltinAndDisplayClasses) {
    auto clip = std::make_shared<Clip>();
    EXPECT_TRUE(Value(clip).isInstanceOf(Clip::staticClass()));
    EXPECT_TRUE(Value(clip).isInstanceOf(DisplayObject::staticClass()));
    EXPECT_TRUE(Value(clip).isInstanceOf(classes::object()));
    EXPECT_FALSE(Value(clip).isInstanceOf(classes::array()));
    // Whether a number is an integer depends on its value: 3 is one and 3.5 is not, though both
    // are numbers.
    EXPECT_TRUE(Value(3).isInstanceOf(classes::integer()));
    EXPECT_FALSE(Value(3.5).isInstanceOf(classes::integer()));
    EXPECT_TRUE(Value(3.5).isInstanceOf(classes::number()));
    EXPECT_TRUE(Value::list().isInstanceOf(classes::array()));
    EXPECT_FALSE(Value(nullptr).isInstanceOf(classes::object()));
    // The first argument is the derived class and the second its base. Swapping them changes the
    // answer, as the last check shows.
    EXPECT_TRUE(classes::extends(Clip::staticClass(), classes::object()));
    EXPECT_TRUE(classes::extends(Clip::staticClass(), DisplayObject::staticClass()));
    EXPECT_FALSE(classes::extends(DisplayObject::staticClass(), Clip::staticClass()));
}

} // namespace
} // namespace tav::fw
