// Util: list, map and text functions; lists are changed in place where they say so.
#include "framework/util/Util.h"

#include "platform/io/DebugLog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <unordered_map>

namespace tav::fw {
namespace {

ListRef list(std::initializer_list<Value> items) {
    return Value::list(items).listRef();
}

// Joins the items with commas, so a number and the same digits as text look alike in the result.
std::string text(const ListRef& l) {
    return Value(l).toString();
}

TEST(UtilListsTest, CompareArraysSortsBothInPlace) {
    ListRef a = list({3, 1, 2}), b = list({2, 3, 1});
    EXPECT_TRUE(Util::compareArrays(a, b));
    EXPECT_EQ(text(a), "1,2,3");
    EXPECT_EQ(text(b), "1,2,3");

    // Sorting as text would put 10 before 2 and 9. The text "2" also has to equal the number 2 for
    // the lists to match.
    ListRef c = list({10, 9, "2"}), d = list({2, 9, 10});
    EXPECT_TRUE(Util::compareArrays(c, d)) << "numeric order and loose equality";
    EXPECT_EQ(text(c), "2,9,10");

    ListRef e = list({1, 2}), f = list({1, 2, 3});
    EXPECT_FALSE(Util::compareArrays(e, f));
    EXPECT_EQ(text(f), "1,2,3");
    // The lists are sorted even when the answer is false, so the caller loses the original order
    // either way.
    ListRef g = list({5, 1}), h = list({1, 4});
    EXPECT_FALSE(Util::compareArrays(g, h));
    EXPECT_EQ(text(g), "1,5");
    EXPECT_FALSE(Util::compareArrays(nullptr, h));
    ListRef withText = list({"x", 2, 1});
    ListRef other = list({1, 2, "x"});
    EXPECT_TRUE(Util::compareArrays(withText, other));
    EXPECT_EQ(text(withText), "1,2,x") << "what is not a number goes last";
    // Both lists end up as 1, NaN; the comparison of the last pair is what fails.
    ListRef nanA = list({std::nan(""), 1}), nanB = list({1, std::nan("")});
    EXPECT_FALSE(Util::compareArrays(nanA, nanB)) << "NaN equals nothing";
    EXPECT_EQ(text(nanA), "1,NaN");
}

TEST(UtilListsTest, SmallListFunctions) {
    ListRef l = list({1, "a", true});
    EXPECT_TRUE(Util::lastElemArray(l).boolean());
    EXPECT_TRUE(Util::lastElemArray(list({})).isNull());
    EXPECT_TRUE(Util::lastElemArray(nullptr).isNull());

    ListRef copy = Util::copyArray(l);
    // Compares the references themselves, not the items: the copy has to be a different list.
    EXPECT_NE(copy, l);
    EXPECT_EQ(text(copy), "1,a,true");
    EXPECT_EQ(Util::copyArray(nullptr), nullptr);

    EXPECT_TRUE(Util::isPresent("a", l));
    EXPECT_FALSE(Util::isPresent("1", l)) << "strict equality";
    EXPECT_FALSE(Util::isPresent(1, nullptr));

    // Overwrites the items and keeps the length, whereas clearArray removes them.
    Util::initArrayWithValue(l, 0);
    EXPECT_EQ(text(l), "0,0,0");
    Util::clearArray(l);
    EXPECT_TRUE(l->empty());
    Util::clearArray(nullptr);
    EXPECT_EQ(text(copy), "1,a,true") << "the copy is its own list";
}

TEST(UtilListsTest, IsEmpty) {
    struct Case {
        Value v;
        bool empty;
    };
    // A false-like value is empty; for the rest the length decides. A list with the single item 0
    // has length 1 and is not empty, a map is judged by its "length" entry, and a value without a
    // length, such as 5, counts as empty.
    const Case cases[] = {
        {Value(), true},
        {nullptr, true},
        {false, true},
        {0, true},
        {"", true},
        {Value::list(), true},
        {"x", false},
        {Value::list({0}), false},
        {Value::map(), true},
        {Value::map({{"length", 2}}), false},
        {Value::map({{"length", 0}}), true},
        {5, true},
        {true, true}, // no length
    };
    for (const Case& c : cases)
        EXPECT_EQ(Util::isEmpty(c.v), c.empty) << c.v.toString();
}

TEST(UtilListsTest, MapsAndTexts) {
    MapRef dest = Value::map({{"a", 1}, {"b", 2}}).mapRef();
    MapRef src = Value::map({{"b", 20}, {"c", 30}}).mapRef();
    // The source wins on a shared key, so b becomes 20, and 2 + 2 entries with one in common leave
    // 3.
    Util::mergeObjects(dest, src);
    EXPECT_EQ(Util::getObjectColLength(dest), 3);
    EXPECT_EQ((*dest)["b"].number(), 20);
    EXPECT_EQ(Util::getObjectColLength(nullptr), -1);
    Util::mergeObjects(dest, nullptr);
    EXPECT_EQ(Util::getObjectColLength(dest), 3);

    std::unordered_map<Value, Value, ValueKeyHash, ValueKeyEqual> dictionary;
    EXPECT_TRUE(Util::dictionaryIsEmpty(dictionary));
    // The key is NaN, which is false-like and unequal to itself, so emptiness must not be decided
    // by testing a key's value.
    dictionary[Value(std::nan(""))] = 1;
    EXPECT_FALSE(Util::dictionaryIsEmpty(dictionary));

    debugLog().clearCaptured();
    debugLog().setCapture(true);
    Util::traceObject(dest);
    Util::traceObject(nullptr);
    // Takes a copy, so the lines survive the clearing below. A null map has added nothing to them.
    const auto lines = debugLog().captured();
    debugLog().setCapture(false);
    debugLog().clearCaptured();
    EXPECT_EQ(lines, (std::vector<std::string>{"a : 1", "b : 20", "c : 30"}));

    EXPECT_EQ(Util::stripSpaces(" a b\tc\r\n d\v\fe "), "abcde");
    // These spaces take several bytes each in UTF-8, so the text has to be read by character.
    EXPECT_EQ(Util::stripSpaces("x\u00A0y\u2003z\u3000\uFEFF"), "xyz");
    // The last letter is the bytes C3 A0 and the no-break space is C2 A0; removing bytes one by
    // one would tear the letter apart.
    EXPECT_EQ(Util::stripSpaces("caf\u00E9 \u00E0"), "caf\u00E9\u00E0") << "other characters stay whole";
    EXPECT_EQ(Util::stripSpaces(""), "");
}

} // namespace
} // namespace tav::fw
