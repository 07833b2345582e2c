/*
 * Checks parseProcessStatus on fixed status texts, so the results don't depend on the machine, and
 * the wording of describeProcessMemory with and without figures.
 */
#include "app/ProcessMemory.h"

#include <gtest/gtest.h>

namespace tav::app {
namespace {

TEST(ProcessMemory, ReadsResidentAndPeakFromTheStatusText) {
    struct Case {
        const char* text;
        // The expected values are listed resident first, although the first text has the peak line
        // first: fields are found by key, not by position. A row without values expects no result
        // at all, even when one of the two lines could be read.
        std::optional<std::uint64_t> rss, peak;
    } cases[] = {
        {"Name:\ttavirelle\nVmHWM:\t   20480 kB\nVmRSS:\t   16384 kB\n", 16384, 20480},
        {"VmRSS:\t1 kB\n", std::nullopt, std::nullopt},                  // no peak line
        {"VmRSS:\tlots kB\nVmHWM:\t2 kB\n", std::nullopt, std::nullopt}, // not a number
        {"VmRSSX:\t5 kB\nVmHWM:\t2 kB\n", std::nullopt, std::nullopt},   // a longer key is another field
        {"", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        std::optional<ProcessMemory> m = parseProcessStatus(c.text);
        ASSERT_EQ(m.has_value(), c.rss.has_value()) << c.text;
        if (!m) continue;
        EXPECT_EQ(m->residentKb, *c.rss);
        EXPECT_EQ(m->peakKb, *c.peak);
    }
    EXPECT_EQ(describeProcessMemory(ProcessMemory{16384, 20480}), "memory: rss 16384 kB, peak 20480 kB");
    EXPECT_EQ(describeProcessMemory(std::nullopt), "memory: not reported by this system");
}

} // namespace
} // namespace tav::app
