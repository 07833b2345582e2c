// The browser build's doubles-to-text and back give what the standard library's to_chars and
// from_chars give here.
#include "app/web/portable/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace tav::app::web {
namespace {

// The text has no terminating zero, so its length comes from the returned end pointer. The 64
// bytes are ample, as the shortest form of a double takes at most 24 characters.
std::string ours(double v) {
    char buf[64];
    auto r = doubleToChars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// The reference result, built in the same way so that only the conversion differs.
std::string standard(double v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

TEST(NumberTextTest, ShortestTextAsToChars) {
    // Without a format, to_chars picks the shorter of plain and exponent notation, and plain on a
    // tie: 1e5 gives "1e+05", 123456 stays "123456", and 0.00012345 is ten characters either way,
    // so it stays plain. Negative zero keeps its sign, and 9007199254740993 is already rounded to
    // an even neighbour as a double.
    for (double v : {0.1,
                     0.3,
                     1.0 / 3,
                     2.5,
                     -2.5,
                     100.0,
                     1e5,
                     123456.0,
                     1e16,
                     1e21,
                     1.5e300,
                     5e-324,
                     1e-7,
                     0.0001,
                     0.00012345,
                     -0.0,
                     0.0,
                     12345678901234567.0,
                     9007199254740993.0,
                     255.0 / 256,
                     std::numeric_limits<double>::max(),
                     std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity()})
        EXPECT_EQ(ours(v), standard(v)) << v;
    // "12345" needs five characters and the buffer has three, so the call must report the error
    // instead of writing past the end.
    char small[3];
    EXPECT_EQ(doubleToChars(small, small + sizeof small, 12345.0).ec, std::errc::value_too_large);
}

TEST(NumberTextTest, FixedPrecisionAsToChars) {
    // With no decimals, exact halves go to the even neighbour: 2.5 gives "2" and 3.5 gives "4".
    // 1e20 must be written out in all its 21 digits.
    for (double v : {0.0, 3.0, 1e20, -42.0, 2.5, 3.5}) {
        char a[64], b[64];
        auto ra = doubleToChars(a, a + sizeof a, v, std::chars_format::fixed, 0);
        auto rb = std::to_chars(b, b + sizeof b, v, std::chars_format::fixed, 0);
        EXPECT_EQ(std::string(a, ra.ptr), std::string(b, rb.ptr)) << v;
    }
}

TEST(NumberTextTest, ReadsAsFromChars) {
    for (const std::string text : {"1",      "-2.5",
                                   "1e3",    "1E-3",
                                   ".5",     "5.",
                                   "0x10",   "-0x1",
                                   "12abc",  "1e",
                                   "1e+",    "+1",
                                   " 1",     "-",
                                   "",       "abc",
                                   "1e999",  "-1e999",
                                   "1e-999", "inf",
                                   "-nan",   "0.1000000000000000055511151231257827"}) {
        // Both start at 7, so a text that does not parse, such as "abc", also shows whether the
        // output is left untouched as from_chars leaves it.
        double a = 7, b = 7;
        auto ra = doubleFromChars(text.data(), text.data() + text.size(), a);
        auto rb = std::from_chars(text.data(), text.data() + text.size(), b);
        EXPECT_EQ(ra.ec, rb.ec) << '"' << text << '"';
        // The end position tells how much was read: "12abc" stops after 2 characters, "1e+" after
        // 1 because the exponent has no digits, and "0x10" after the first zero.
        EXPECT_EQ(ra.ptr - text.data(), rb.ptr - text.data()) << '"' << text << '"';
        // NaN is not equal to itself, so EXPECT_EQ would fail even when both sides agree.
        if (std::isnan(b))
            EXPECT_TRUE(std::isnan(a)) << text;
        else
            EXPECT_EQ(a, b) << '"' << text << '"';
    }
}

} // namespace
} // namespace tav::app::web
