// Util: random choices from the one seedable source.
#include "framework/util/Util.h"

#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace tav::fw {
namespace {

// Tests the random helpers of Util against the shared randomSource(). The fixture notes the
// source's seed, sets a fixed one before each test and puts the old seed value back afterwards, so
// the draws here repeat from run to run. That makes even the statistical checks give the same
// outcome every time. Drawn lists hold Value objects, which numbers() unpacks for comparison. The
// last test draws nothing and needs no fixture.
class UtilRandomTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saved = randomSource().seedValue();
        randomSource().seed(12345);
    }
    void TearDown() override { randomSource().seed(saved); }
    std::uint64_t saved = 0;
};

// Dereferences the list unchecked, so a result that may be null has to be compared with nullptr
// instead of being passed here.
std::vector<double> numbers(const ListRef& list) {
    std::vector<double> out;
    for (const Value& v : *list)
        out.push_back(v.number());
    return out;
}

TEST_F(UtilRandomTest, RandomRangeIntIsUniformOverTheWholeRange) {
    // 63 possible values with 2000 expected hits each, the figure the chi-square sum below is
    // built on.
    constexpr int draws = 63 * 2000;
    std::map<std::int64_t, int> counts;
    for (int i = 0; i < draws; ++i)
        ++counts[Util::randomRangeInt(0, 62)];
    // A value that was never drawn has no entry in the map and would drop out of the sum below
    // unnoticed, so the count of entries is settled first.
    ASSERT_EQ(counts.size(), 63u);
    EXPECT_EQ(counts.begin()->first, 0);
    EXPECT_EQ(counts.rbegin()->first, 62) << "never 63";
    // Chi-square with 62 degrees of freedom: 100 is far beyond the 99.9% point (about 98).
    double chi = 0;
    // A value drawn 2100 times adds 100 * 100 / 2000 = 5 to the sum.
    for (const auto& [value, n] : counts)
        chi += (n - 2000.0) * (n - 2000.0) / 2000.0;
    EXPECT_LT(chi, 100);

    for (int i = 0; i < 1000; ++i) {
        const double r = Util::randomRange(-2, 3);
        ASSERT_GE(r, -2);
        // The upper bound is excluded here, whereas randomRangeInt can return both of its bounds.
        ASSERT_LT(r, 3);
    }
    EXPECT_EQ(Util::randomRangeInt(7, 7), 7);
    // Far from zero the sum rounds; the answer still stays inside the range.
    for (int i = 0; i < 1000; ++i) {
        // Doubles of this size lie 512 apart, so the whole three-value range is narrower than one
        // step between neighbouring doubles.
        const std::int64_t big = Util::randomRangeInt(4'000'000'000'000'000'000, 4'000'000'000'000'000'002);
        ASSERT_GE(big, 4'000'000'000'000'000'000);
        ASSERT_LE(big, 4'000'000'000'000'000'002);
    }
}

TEST_F(UtilRandomTest, ASeedReplaysTheSameChoices) {
    // Mixes three kinds of draw in a fixed order, so the comparison covers how each one advances
    // the source for the next.
    auto run = [] {
        std::vector<double> out;
        out.push_back(Util::randomRange(0, 1));
        out.push_back(static_cast<double>(Util::randomRangeInt(1, 6)));
        for (double d : numbers(Util::getNDistinctRandomFromIntRange(1, 10, 4)))
            out.push_back(d);
        return out;
    };
    randomSource().seed(99);
    const auto first = run();
    randomSource().seed(99);
    EXPECT_EQ(run(), first);
}

TEST_F(UtilRandomTest, ChoosingAndPoppingElements) {
    EXPECT_TRUE(Util::randomFromArray(nullptr).isNull());
    EXPECT_TRUE(Util::randomFromArray(std::make_shared<List>()).isNull());
    EXPECT_TRUE(Util::popRandomFromArray(nullptr).isNull());
    EXPECT_TRUE(Util::popRandomFromArray(std::make_shared<List>()).isNull());

    ListRef list = Value::list({"a", "b", "c"}).listRef();
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(Util::randomFromArray(list).string());
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
    // Choosing leaves the list whole, which the popping loop below relies on to find all three
    // elements.
    EXPECT_EQ(list->size(), 3u);

    std::set<std::string> popped;
    // Ends only because each pop shortens the list; the set then shows that no element was lost on
    // the way.
    while (!list->empty())
        popped.insert(Util::popRandomFromArray(list).string());
    EXPECT_EQ(popped, (std::set<std::string>{"a", "b", "c"}));
}

TEST_F(UtilRandomTest, DistinctDrawsFromRangesAndLists) {
    // Four distinct values cannot come from three, which gives null; asking for none gives an
    // empty list instead.
    EXPECT_EQ(Util::getNDistinctRandomFromIntRange(1, 3, 4), nullptr);
    EXPECT_EQ(numbers(Util::getNDistinctRandomFromIntRange(1, 3, 0)), std::vector<double>{});
    for (auto [low, high, n] : {std::tuple{1, 10, 10u}, {-5, 5, 3u}, {0, 1'000'000'000, 5u}}) {
        auto drawn = numbers(Util::getNDistinctRandomFromIntRange(low, high, n));
        ASSERT_EQ(drawn.size(), n);
        std::set<double> distinct(drawn.begin(), drawn.end());
        EXPECT_EQ(distinct.size(), n);
        for (double d : drawn) {
            EXPECT_GE(d, low);
            EXPECT_LE(d, high);
            EXPECT_EQ(d, std::floor(d));
        }
    }

    ListRef list = Value::list({"a", "b", "c", "d"}).listRef();
    EXPECT_EQ(Util::getNDistinctRandomFromArray(list, 5), nullptr);
    // A null list gives null even for a count of 0, unlike the integer range above.
    EXPECT_EQ(Util::getNDistinctRandomFromArray(nullptr, 0), nullptr);
    const ListRef picked = Util::getNDistinctRandomFromArray(list, 4);
    std::set<std::string> all;
    for (const Value& v : *picked)
        all.insert(v.string());
    EXPECT_EQ(all, (std::set<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(list->size(), 4u) << "the list is left as it was";
}

TEST(UtilRangeTest, RangeIntIsAscendingAndEmptyWhenReversed) {
    EXPECT_EQ(numbers(Util::getRangeInt(-2, 2)), (std::vector<double>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(numbers(Util::getRangeInt(3, 3)), (std::vector<double>{3}));
    EXPECT_TRUE(Util::getRangeInt(3, 2)->empty());
}

} // namespace
} // namespace tav::fw
