// Callback lists and the per-component registry: registration rules, locks, info filters, results, and
// changes made by callbacks while a list is being called.
#include "framework/callback/CallBackManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace tav::fw {
namespace {

// GoogleTest builds a new fixture for each test, so `log` starts empty. Functions made by `rec`
// write into it, so they must not be called once the fixture is gone.
class CallBackTest : public ::testing::Test {
  protected:
    std::vector<std::string> log;

    /// A function that logs its name and answers `result`.
    Function rec(const std::string& name, Value result = Value()) {
        // The lambda keeps its own copies of the name and the answer but only a pointer to the
        // fixture.
        return Function::make(
            [this, name, result](Args) {
                log.push_back(name);
                return result;
            },
            name);
    }
};

TEST_F(CallBackTest, UnregisteredTypesAreIgnoredAndAnswerTrue) {
    CallBackManager cm("A");
    Function f = rec("f", false);
    cm.addCB("B", f);
    cm.removeCB("B", f);
    cm.removeCB(nullptr);
    EXPECT_TRUE(cm.call("B"));
    EXPECT_FALSE(cm.isRegistered("B"));
    EXPECT_TRUE(log.empty());
}

// The answer is an "and" over the callbacks without stopping early: {true, false, true} is false,
// yet all three run. Callbacks that return nothing or null are left out of the result, although
// both values are false-like elsewhere.
TEST_F(CallBackTest, ResultIsFalseWhenAnyCallbackAnswersFalseLikeAndAllStillRun) {
    struct Case {
        const char* what;
        std::vector<Value> results;
        bool expected;
    };
    const Case cases[] = {
        {"all return nothing", {Value(), Value()}, true},
        {"null does not count", {true, nullptr}, true},
        {"one false among trues", {true, false, true}, false},
        {"zero", {1, 0}, false},
        {"NaN", {std::nan("")}, false},
        {"empty text", {"x", ""}, false},
        {"true-like values", {"x", 2, Value::list()}, true},
        {"false first, true later", {false, true}, false},
    };
    for (const Case& c : cases) {
        log.clear();
        // A new manager for each row keeps the callbacks of earlier rows out of the list. The log
        // is shared by all rows and has to be cleared instead.
        CallBackManager cm("T");
        for (std::size_t i = 0; i < c.results.size(); ++i)
            cm.addCB("T", rec(std::to_string(i), c.results[i]));
        EXPECT_EQ(cm.call("T"), c.expected) << c.what;
        EXPECT_EQ(log.size(), c.results.size()) << c.what << ": every callback runs";
    }
}

TEST_F(CallBackTest, ArgumentsArePassedUnchangedAndInOrder) {
    CallBackManager cm("T");
    std::vector<std::string> seen;
    cm.addCB("T", Function::make([&](Args a) {
                 for (const Value& v : a)
                     seen.push_back(v.toString());
             }));
    cm.call("T", "item", 3, true, nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"item", "3", "true", "null"}));
}

TEST_F(CallBackTest, InfoAndFilterChooseTheEntries) {
    CallBackManager cm("T");
    cm.addCB("T", rec("a"), "red");
    cm.addCB("T", rec("b"), "blue");
    cm.addCB("T", rec("c"));
    std::vector<std::string> filterArgs;
    // An entry runs when the filter answers true. Called with "blue", it rejects "red", accepts
    // "blue" and rejects the entry added without info, which reaches the filter as null. So only
    // "b" is logged, although the filter was asked three times.
    Function sameInfo = Function::make([&](Args a) {
        filterArgs.push_back(a[0].toString() + "/" + a[1].toString());
        return a[0].looselyEquals(a[1]);
    });

    cm.callWithInfo("T", "blue", sameInfo);
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
    EXPECT_EQ(filterArgs, (std::vector<std::string>{"red/blue", "blue/blue", "null/blue"}))
        << "the entry's info comes first";

    log.clear();
    cm.callWithInfo("T", "blue", nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"})) << "no filter: every entry, whatever its info";

    log.clear();
    filterArgs.clear();
    cm.callWithInfo("T", nullptr, sameInfo);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"})) << "no info: every entry, whatever the filter";
    EXPECT_TRUE(filterArgs.empty());
}

// After the first add, the list holds f with "A". Adding f with "B" differs from that entry and is
// appended. The second "B" is again compared with "A" and not with the "B" behind it, so it is
// appended too and the list has three entries.
TEST_F(CallBackTest, OnlyTheFirstEntryOfAFunctionIsComparedOnAdd) {
    CallBackArray list;
    Function f = rec("f");
    list.add(f, "A");
    list.add(f, "B");
    list.add(f, "B");
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list.entries()[2].info.toString(), "B");

    CallBackArray same;
    same.add(f);
    same.add(f, Value()); // no value and null are the same info
    // The lock flag comes with a registration that counts as a repeat, so it is dropped together
    // with it. That is why the plain remove below can still empty the list.
    same.add(f, nullptr, true);
    EXPECT_EQ(same.size(), 1u);
    EXPECT_FALSE(same.hasLock()) << "a registration that appends nothing locks nothing";
    same.remove(f);
    EXPECT_TRUE(same.empty());
}

TEST_F(CallBackTest, LockedFunctionsSurviveRemovalOneByOneAndKeepTheirType) {
    CallBackManager cm("T");
    Function f = rec("f"), g = rec("g");
    cm.addCB("T", f, nullptr, true);
    // The info "other" differs from null, so this is a new entry and not a repeat. It takes over
    // the lock of f without asking for one.
    cm.addCB("T", f, "other"); // a second entry of a locked function is locked too
    cm.addCB("T", g);

    // Without a function, removeCB aims at the type as a whole. A locked entry keeps the type
    // registered, and the two calls after it then try the functions singly: g goes, both entries
    // of f stay.
    cm.removeCB("T");
    ASSERT_TRUE(cm.isRegistered("T")) << "a list with a lock is not discarded";
    cm.removeCB("T", f);
    cm.removeCB("T", g);
    cm.call("T");
    EXPECT_EQ(log, (std::vector<std::string>{"f", "f"}));

    // Emptying the list itself drops locked entries too.
    cm.list("T")->remove();
    EXPECT_FALSE(cm.list("T")->hasLock());
    // The same call that was refused above now unregisters the type, because no locked entry is
    // left.
    cm.removeCB("T");
    EXPECT_FALSE(cm.isRegistered("T"));
}

// Entries are matched by function alone, whatever their info. With infos 1 and 2 stored for f, one
// removal takes the entry with 1 and leaves the one with 2.
TEST_F(CallBackTest, RemovingOneFunctionTakesItsFirstEntryOnly) {
    CallBackArray list;
    Function f = rec("f");
    list.add(f, 1);
    list.add(f, 2);
    list.remove(f);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.entries()[0].info.toString(), "2");
}

TEST_F(CallBackTest, UnregisteringIsFinalUntilTheTypeIsAddedAgain) {
    CallBackManager cm("T");
    cm.addCB("T", rec("old"));
    cm.removeCB("T");
    // Adding a callback does not register its type, so this one is lost. It does not come back
    // when "T" is registered again below, where only "new" runs.
    cm.addCB("T", rec("ignored"));
    EXPECT_TRUE(cm.call("T"));
    // Types may be given as nested lists: "U" sits one level deeper and is registered as well.
    cm.addTypes(Value::list({"T", Value::list({"U"}), 7}));
    cm.addCB("T", rec("new"));
    cm.addCB("U", rec("u"));
    cm.addTypes("T"); // already registered: keeps its list
    cm.call("T");
    cm.call("U");
    EXPECT_EQ(log, (std::vector<std::string>{"new", "u"}));
}

TEST_F(CallBackTest, NestedListsOfFunctionsAreWalkedAndOtherKindsSkipped) {
    Function a = rec("a"), b = rec("b"), c = rec("c");
    // Lists are walked depth first, which gives the order a, b, c. The text, the number and the
    // null between them add no entry and raise no error.
    CallBackArray list{Value::list({a, Value::list({b, "not a function", 3}), nullptr}), c};
    list.callArgs({});
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    log.clear();
    // Removal walks nested lists in the same way, so a and c go in one call and b stays.
    list.remove(Value::list({a, Value::list({c})}));
    list.callArgs({});
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
}

TEST_F(CallBackTest, ChangesDuringACall) {
    CallBackManager cm("T");
    Function first = rec("first"), next = rec("next"), last = rec("last"), late = rec("late");

    // Removing itself: the entry after it moves into its place and is skipped this once.
    Function self;
    // `self` is declared first and captured by reference, because the lambda needs the finished
    // function in order to remove it.
    self = Function::make(
        [&] {
            log.push_back("self");
            cm.removeCB("T", self);
        },
        "self");
    cm.addCB("T", Value::list({first, self, next, last}));
    // The walk goes by position. "self" runs at position 1 and removes itself, "next" slides from
    // 2 to 1, and the walk goes on at 2, where "last" now stands.
    cm.call("T");
    EXPECT_EQ(log, (std::vector<std::string>{"first", "self", "last"}));
    log.clear();
    cm.call("T");
    EXPECT_EQ(log, (std::vector<std::string>{"first", "next", "last"}));

    // Appended during the call: runs in the same call. Removed ahead: not called.
    log.clear();
    cm.removeCB("T", Value::list({first, next, last}));
    cm.addCB("T", Function::make(
                      [&] {
                          log.push_back("adder");
                          cm.addCB("T", late);
                          cm.removeCB("T", last);
                      },
                      "adder"));
    cm.addCB("T", last);
    // The list starts as adder, last. While "adder" runs it becomes adder, last, late and then
    // adder, late, so position 1 holds "late" when the walk gets there.
    cm.call("T");
    EXPECT_EQ(log, (std::vector<std::string>{"adder", "late"}));

    // Only appended, nothing removed: a walk that stopped at the length the list had when the call began
    // would miss it.
    log.clear();
    CallBackManager growing("G");
    growing.addCB("G", Function::make(
                           [&] {
                               log.push_back("appender");
                               growing.addCB("G", rec("appended"));
                           },
                           "appender"));
    growing.call("G");
    EXPECT_EQ(log, (std::vector<std::string>{"appender", "appended"}));

    // Emptying the list ends the walk; unregistering the type mid-call does too, safely.
    log.clear();
    CallBackManager other("E");
    other.addCB("E", Function::make([&] { other.list("E")->remove(); }, "empty"));
    other.addCB("E", rec("never"));
    EXPECT_TRUE(other.call("E"));
    // The list was emptied but its type is still registered, so callbacks can be added again. This
    // one takes the type out of the registry during the call, and the entry behind it still runs,
    // unlike after emptying the list.
    other.addCB("E", Function::make([&] { other.removeCB("E"); }, "drop"));
    other.addCB("E", rec("after drop"));
    other.call("E");
    EXPECT_EQ(log, (std::vector<std::string>{"after drop"})) << "the list being called runs to its end";
}

TEST_F(CallBackTest, NestedCallsAndExceptions) {
    CallBackManager cm(Value::list({"outer", "inner"}));
    cm.addCB("outer", Function::make([&] {
                 log.push_back("outer");
                 cm.call("inner");
             }));
    cm.addCB("inner", rec("inner"));
    cm.call("outer");
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner"}));

    // The list is now "inner", the throwing function, "unreached". The exception leaves `call`
    // instead of being turned into a false answer, and the rest of the list is not run.
    cm.addCB("inner", Function::make([] { throw std::runtime_error("boom"); }));
    cm.addCB("inner", rec("unreached"));
    log.clear();
    EXPECT_THROW(cm.call("inner"), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"inner"}));
}

} // namespace
} // namespace tav::fw
