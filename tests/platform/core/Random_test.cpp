// Seeded sequences that replay everywhere, the range of next(), and unbiased bounded integers.
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace tav {
namespace {

// The standard fixes the 10000th output of a default-seeded (5489) mt19937_64 at this value.
constexpr std::uint64_t kTenThousandthOutput = 9981545732273789042ULL;

// Each sequence interleaves next() with intBetween(), 100 values in all, so equality covers both
// kinds of draw and how they share one engine.
TEST(RandomTest, SameSeedGivesTheSameSequenceAndReseedingRestartsIt) {
    auto draw = [](Random& r) {
        std::vector<double> values;
        for (int i = 0; i < 50; ++i) {
            values.push_back(r.next());
            // Integers this small convert to double exactly, so comparing the vectors compares the
            // integers themselves.
            values.push_back(static_cast<double>(r.intBetween(-1000, 1000)));
        }
        return values;
    };
    Random a(42), b(42), other(43);
    const auto first = draw(a);
    EXPECT_EQ(first, draw(b));
    EXPECT_NE(first, draw(other));
    EXPECT_EQ(a.seedValue(), 42u);

    // By now a has made 100 draws, so matching first again shows that seed() restarts the sequence
    // instead of carrying on.
    a.seed(42);
    EXPECT_EQ(first, draw(a));
    other.seed(7);
    EXPECT_EQ(other.seedValue(), 7u);
}

// Compares exact values, not ranges. The known output ends in 042, so 0..9 must give 2, and
// -500..499 must give 42 - 500 = -458. Changing how a draw is derived from the engine breaks this
// test even if the new results are just as random.
TEST(RandomTest, DrawsAreFixedFunctionsOfTheEngineOutput) {
    // Pinned to the engine value the standard guarantees, so a replay is identical on any library.
    struct Case {
        const char* what;
        double expected;
        double (*draw)(Random&);
    };
    const Case cases[] = {
        {"next() uses the top 53 bits", static_cast<double>(kTenThousandthOutput >> 11) / 9007199254740992.0,
         [](Random& r) { return r.next(); }},
        {"a small range takes the output modulo its size", static_cast<double>(kTenThousandthOutput % 10),
         [](Random& r) { return static_cast<double>(r.intBetween(0, 9)); }},
        {"the bounds shift the result", static_cast<double>(kTenThousandthOutput % 1000) - 500,
         [](Random& r) { return static_cast<double>(r.intBetween(-500, 499)); }},
    };
    for (const Case& c : cases) {
        Random r(5489);
        // Discards 9999 outputs so the draw under test gets the 10000th. This holds only while
        // next() takes exactly one engine output per call.
        for (int i = 0; i < 9999; ++i)
            (void)r.next();
        EXPECT_EQ(c.draw(r), c.expected) << c.what;
    }

    // The full range has 2^64 values, a size that wraps to 0 in 64 bits, so it cannot be used as a
    // modulus and needs a case of its own.
    Random full(5489);
    for (int i = 0; i < 9999; ++i)
        (void)full.next();
    constexpr auto min = std::numeric_limits<std::int64_t>::min();
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    // Subtracts as unsigned, because the signed difference would overflow for results in the upper
    // half of the range.
    EXPECT_EQ(static_cast<std::uint64_t>(full.intBetween(min, max)) - static_cast<std::uint64_t>(min),
              kTenThousandthOutput)
        << "the whole int64 range is the raw output";
}

TEST(RandomTest, NextStaysInTheHalfOpenUnitInterval) {
    Random r(1);
    double low = 1, high = 0, sum = 0;
    constexpr int n = 100'000;
    for (int i = 0; i < n; ++i) {
        const double x = r.next();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
        low = std::min(low, x);
        high = std::max(high, x);
        sum += x;
    }
    // With 100,000 draws, missing the lowest or highest thousandth has a chance of about e^-100,
    // and the mean's standard error is about 0.0009, so these limits are wide.
    EXPECT_LT(low, 0.001);
    EXPECT_GT(high, 0.999);
    EXPECT_NEAR(sum / n, 0.5, 0.01);
}

TEST(RandomTest, IntBetweenCoversBothEndsAndNothingElse) {
    struct Case {
        std::int64_t low, high;
    };
    // {10, 1} has its bounds reversed and must act as 1..10; {5, 5} must always give 5.
    const Case cases[] = {{0, 62}, {-3, 3}, {5, 5}, {10, 1}, {-1, 0}};
    Random r(2024);
    for (const Case& c : cases) {
        const std::int64_t lo = std::min(c.low, c.high), hi = std::max(c.low, c.high);
        std::vector<int> hits(static_cast<std::size_t>(hi - lo + 1));
        // The widest case has 63 values, so each one expects over 300 hits, and an empty slot
        // means a value that cannot be drawn.
        for (int i = 0; i < 20'000; ++i) {
            const std::int64_t v = r.intBetween(c.low, c.high);
            ASSERT_GE(v, lo) << c.low << ".." << c.high;
            ASSERT_LE(v, hi) << c.low << ".." << c.high;
            ++hits[static_cast<std::size_t>(v - lo)];
        }
        for (std::size_t k = 0; k < hits.size(); ++k)
            EXPECT_GT(hits[k], 0) << lo + static_cast<std::int64_t>(k) << " never drawn from " << c.low
                                  << ".." << c.high;
    }

    // At the ends of int64 one check per range is enough, since the type itself limits the other
    // side.
    constexpr auto min = std::numeric_limits<std::int64_t>::min();
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    for (int i = 0; i < 1000; ++i) {
        ASSERT_GE(r.intBetween(max - 1, max), max - 1);
        ASSERT_LE(r.intBetween(min, min + 1), min + 1);
    }
}

TEST(RandomTest, IntBetweenIsUnbiasedWhenTheRangeDoesNotDivideTwoToThe64) {
    // For 3 * 2^62 values a plain modulo would hit the lowest third half of the time instead of a third.
    Random r(99);
    constexpr std::int64_t third = std::int64_t{1} << 62;
    int low = 0;
    constexpr int n = 30'000;
    for (int i = 0; i < n; ++i) {
        // low + (3 * 2^62 - 1) as a signed value: -2^63 .. 2^62 - 1.
        if (r.intBetween(std::numeric_limits<std::int64_t>::min(), third - 1) <
            std::numeric_limits<std::int64_t>::min() + third)
            ++low;
    }
    // A plain modulo would land near 0.5, far outside this tolerance, while the standard error
    // here is below 0.003.
    EXPECT_NEAR(static_cast<double>(low) / n, 1.0 / 3, 0.02);
}

TEST(RandomTest, ProcessWideSourceCanBeReseeded) {
    Random& source = randomSource();
    EXPECT_EQ(&source, &randomSource());
    // The source outlives this test, so later draws in the same process continue from this seed
    // until someone seeds it again.
    source.seed(123);
    Random reference(123);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(source.next(), reference.next());
}

} // namespace
} // namespace tav
