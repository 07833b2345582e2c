// Lines reach the primary sink byte for byte and every observer; file sinks flush each line.
#include "platform/io/DebugLog.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace tav {
namespace {

// Checks the log by what comes out of it: text in a string stream, lines gathered by observers,
// the captured list, and files read back in binary while the log still has them open. Five tests
// use a DebugLog of their own. The last two use the process-wide one, whose state outlives a test,
// so they remove their observers, put the stream back where they changed it, and compare failure
// counts as differences.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Sends std::cerr into a string for the life of the object.
class CerrCapture {
  public:
    CerrCapture() : _saved(std::cerr.rdbuf(_text.rdbuf())) {}
    // The destructor body runs before the members go, so std::cerr has its own buffer back before
    // _text is destroyed.
    ~CerrCapture() { std::cerr.rdbuf(_saved); }
    std::string text() const { return _text.str(); }

  private:
    // Must stay declared before _saved: members are initialised in this order, and the initialiser
    // of _saved already installs this stream's buffer.
    std::ostringstream _text;
    std::streambuf* _saved;
};

TEST(DebugLogTest, WritesEachLineExactlyPlusNewline) {
    DebugLog log;
    std::ostringstream out;
    log.useStream(&out);
    // The length is given because a string built from the literal alone would end at the NUL.
    const std::string withNul("a\0b", 3);
    const std::string_view lines[] = {"plain", "", "  spaced \t", "two\nparts", withNul};
    for (std::string_view line : lines)
        log.write(line);
    // An empty line comes out as a bare newline, and a newline inside a line passes through
    // without being escaped or split.
    EXPECT_EQ(out.str(), "plain\n\n  spaced \t\ntwo\nparts\n" + withNul + "\n");

    // A null stream switches the primary sink off; writing stays allowed.
    log.useStream(nullptr);
    log.write("nowhere");
    EXPECT_EQ(out.str().find("nowhere"), std::string::npos);
}

TEST(DebugLogTest, ObserversAndCaptureSeeEveryLine) {
    DebugLog log;
    log.useStream(nullptr); // observers do not depend on the primary sink
    std::vector<std::string> first, second;
    // The view is copied into a string, as nothing says its text lasts beyond the call.
    const std::size_t a = log.addObserver([&](std::string_view l) { first.emplace_back(l); });
    const std::size_t b = log.addObserver([&](std::string_view l) { second.emplace_back(l); });
    // An id other than 0 leaves 0 free to mean "not added yet", as the ids in the next test start
    // out.
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);

    log.write("one");
    log.setCapture(true);
    log.write("two");
    log.removeObserver(a);
    log.write("three");
    log.setCapture(false);
    log.write("four");
    log.removeObserver(12345); // unknown ids are ignored

    EXPECT_EQ(first, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(second, (std::vector<std::string>{"one", "two", "three", "four"}));
    // Capture keeps the lines written while it was on. Switching it off stops the collecting but
    // leaves the list until clearCaptured().
    EXPECT_EQ(log.captured(), (std::vector<std::string>{"two", "three"}));
    log.clearCaptured();
    EXPECT_TRUE(log.captured().empty());
}

TEST(DebugLogTest, ObserversMayAddAndRemoveObserversWhileALineIsHandedOut) {
    DebugLog log;
    log.useStream(nullptr);
    std::vector<std::string> seen;
    // Captured by reference below, because an id is known only once addObserver has returned.
    std::size_t self = 0, victim = 0, added = 0;
    // A payload of 100 characters is too long for a string's inline buffer in the common
    // libraries, so it sits on the heap, and reading it after the observer was destroyed would be
    // likely to show.
    self = log.addObserver([&, payload = std::string(100, 's')](std::string_view l) {
        log.removeObserver(self);
        log.removeObserver(victim);
        // This observer outlives the one creating it, so it may refer to the test's locals but not
        // to payload.
        added = log.addObserver([&](std::string_view l2) { seen.push_back("added:" + std::string(l2)); });
        // Removed above, still running: its captures must be intact.
        seen.push_back("self:" + std::string(l) + ":" + std::to_string(payload.size()));
    });
    victim = log.addObserver([&](std::string_view l) { seen.push_back("victim:" + std::string(l)); });
    const std::size_t last =
        log.addObserver([&](std::string_view l) { seen.push_back("last:" + std::string(l)); });

    log.write("x");
    log.write("y");
    // For "x", victim is skipped before its turn, and the new observer waits for the next line.
    // For "y", self is gone and the new one runs after last, in the order added.
    EXPECT_EQ(seen, (std::vector<std::string>{"self:x:100", "last:x", "last:y", "added:y"}));
    log.removeObserver(last);
    log.removeObserver(added);
    seen.clear();
    log.write("z");
    EXPECT_TRUE(seen.empty());
}

TEST(DebugLogTest, FileSinkHoldsEachLineAsSoonAsItIsWritten) {
    test::TempFolder dir;
    const auto path = dir.path() / "run.log";
    {
        // The inner scope closes this stream, so the old content is on disk before openFile
        // replaces it.
        std::ofstream stale(path);
        stale << "from an earlier run\n";
    }
    DebugLog log;
    ASSERT_TRUE(log.openFile(path.string()));
    log.write("first");
    EXPECT_EQ(readFile(path), "first\n") << "flushed without closing, earlier content replaced";
    log.write("second");
    EXPECT_EQ(readFile(path), "first\nsecond\n");

    std::ostringstream out;
    // There is one primary sink at a time: choosing a stream takes the file's place, so "third"
    // does not reach the file.
    log.useStream(&out);
    log.write("third");
    EXPECT_EQ(out.str(), "third\n");
    EXPECT_EQ(readFile(path), "first\nsecond\n");
}

TEST(DebugLogTest, AFileThatCannotBeOpenedIsReportedAndThePreviousSinkKept) {
    test::TempFolder dir;
    // The parent folder does not exist, so opening fails with ENOENT, whose system text is looked
    // for below.
    const std::string missing = (dir.path() / "no such folder" / "run.log").string();
    DebugLog log;
    std::ostringstream out;
    log.useStream(&out);
    std::string report;
    {
        // The report goes to std::cerr and not to the log's own sink, which is checked afterwards
        // to hold nothing but the next line.
        CerrCapture err;
        EXPECT_FALSE(log.openFile(missing));
        report = err.text();
    }
    EXPECT_NE(report.find(missing), std::string::npos) << report;
    EXPECT_NE(report.find(std::generic_category().message(ENOENT)), std::string::npos) << report;
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << report;
    log.write("still here");
    EXPECT_EQ(out.str(), "still here\n");

    // A file stays the sink when a later open fails.
    const auto good = dir.path() / "good.log";
    ASSERT_TRUE(log.openFile(good.string()));
    {
        // Here the capture just keeps the expected report out of the test output.
        CerrCapture err;
        EXPECT_FALSE(log.openFile(missing));
    }
    log.write("kept");
    EXPECT_EQ(readFile(good), "kept\n");
}

TEST(DebugLogTest, TraceWritesToTheProcessWideLog) {
    DebugLog& global = debugLog();
    EXPECT_EQ(&global, &debugLog());
    std::ostringstream out;
    global.useStream(&out);
    global.setCapture(true);
    // Drops lines that earlier tests may have left in the shared list.
    global.clearCaptured();
    std::vector<std::string> seen;
    const std::size_t id = global.addObserver([&](std::string_view l) { seen.emplace_back(l); });

    trace("hello");
    trace(std::string("built ") + "line");

    global.removeObserver(id);
    global.setCapture(false);
    // Copied before the list is cleared on the next line.
    const std::vector<std::string> captured = global.captured();
    global.clearCaptured();
    // The shared log would otherwise keep a pointer to out, which dies with this test.
    global.useStream(&std::cerr);

    EXPECT_EQ(out.str(), "hello\nbuilt line\n");
    EXPECT_EQ(seen, (std::vector<std::string>{"hello", "built line"}));
    EXPECT_EQ(captured, seen);
}

TEST(DebugLogTest, ASoftFailureIsOneSourcedLineCountedUnderItsSeverity) {
    // The counts belong to the whole process and other tests may have raised them, so only the
    // increase is checked.
    const std::size_t warningsBefore = failureCount(Severity::Warning);
    const std::size_t errorsBefore = failureCount(Severity::Error);
    std::vector<std::string> seen;
    const std::size_t id = debugLog().addObserver([&](std::string_view l) { seen.emplace_back(l); });

    reportFailure(Severity::Warning, "gotoAndStop",
                  "no frame labelled " + inQuotes("end") + " in " + inQuotes(""));
    reportFailure(Severity::Error, "sound", "cannot play " + inQuotes("clk") + ": no device");
    trace("a plain line is no failure");
    debugLog().removeObserver(id);

    EXPECT_EQ(seen, (std::vector<std::string>{"gotoAndStop: no frame labelled \"end\" in \"\"",
                                              "sound: cannot play \"clk\": no device",
                                              "a plain line is no failure"}));
    // Three lines were seen but each count rose by one: the plain trace line counts under neither
    // severity.
    EXPECT_EQ(failureCount(Severity::Warning), warningsBefore + 1);
    EXPECT_EQ(failureCount(Severity::Error), errorsBefore + 1);
}

} // namespace
} // namespace tav
