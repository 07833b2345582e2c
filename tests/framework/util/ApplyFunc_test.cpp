/*
 * Checks how Util::applyFunc walks a value, tests each item against one class or a list of
 * classes, and calls the function at the same index as the matching class. The functions passed in
 * are lambdas that log what they receive, so the expected vectors pin down both the visiting order
 * and the argument lists.
 */
#include "framework/core/BuiltinClasses.h"
#include "framework/util/Util.h"

#include <gtest/gtest.h>

namespace tav::fw {
namespace {

TEST(ApplyFunc, WalksNestedListsAndSkipsOtherKinds) {
    Function f = Function::make([] {}, "f"), g = Function::make([] {}, "g");
    std::vector<std::string> seen;
    Function h = Function::make([&](Args a) { seen.push_back(a[0].function().name()); });
    // The number 3 is no function, so h is not called for it; g is found one list deeper.
    Util::applyFunc(Value::list({f, Value::list({g, 3})}), Value(classes::function()), Value::list({h}));
    EXPECT_EQ(seen, (std::vector<std::string>{"f", "g"}));
}

TEST(ApplyFunc, ExtraArgumentsPerClass) {
    std::vector<std::string> calls;
    auto record = [&](Args a) {
        std::string line;
        for (const Value& v : a)
            line += v.toString() + ";";
        calls.push_back(line);
    };
    Value classes = Value::list({classes::number(), classes::string()});
    Value functions = Value::list({Function::make(record), Function::make(record)});
    // Entry i belongs to class i: 5 is a number and gets 1 and 2 appended, "s" is a string and
    // gets "x".
    Value extra = Value::list({Value::list({1, 2}), Value::list({"x"})});
    Util::applyFunc(Value::list({5, "s"}), classes, functions, extra);
    EXPECT_EQ(calls, (std::vector<std::string>{"5;1;2;", "s;x;"}));

    calls.clear();
    Util::applyFunc(Value(5), classes, functions, Value("e")); // not a list: passed whole
    Util::applyFunc(Value(6), classes, functions, Value(0));   // false-like: adds nothing
    EXPECT_EQ(calls, (std::vector<std::string>{"5;e;", "6;"}));
}

TEST(ApplyFunc, AListClassReceivesWholeLists) {
    int calls = 0;
    // The outer list matches the class itself, so the function runs once for it and not for 1 and
    // 2.
    Util::applyFunc(Value::list({1, 2}), Value(classes::array()),
                    Value::list({Function::make([&] { ++calls; })}));
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace tav::fw
