// Where --log sends the debug log, and what a destination that cannot be written does: one line that
// names the program, and the log goes on to stderr so nothing is lost.
#include "app/LogDestination.h"

#include "platform/io/DebugLog.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <sstream>

namespace tav::app {
namespace {

using test::ScopedEnv;
using test::TempFolder;

/// Catches what is written to std::cerr, and puts the log back on it afterwards.
class StderrCapture {
  public:
    StderrCapture() : _old(std::cerr.rdbuf(_text.rdbuf())) {}
    ~StderrCapture() {
        debugLog().useStream(&std::cerr);
        std::cerr.rdbuf(_old);
    }
    std::string text() const { return _text.str(); }

  private:
    std::ostringstream _text;
    std::streambuf* _old;
};

TEST(LogDestinationTest, TheWindowsDefaultIsTheStateFolderAndDashIsStderr) {
    TempFolder temp;
    ScopedEnv state("XDG_STATE_HOME", temp.path().c_str());
    StderrCapture err;
    directDebugLog("", LogDefault::StateFolder);
    trace("into the state folder");
    directDebugLog("-", LogDefault::StateFolder);
    trace("onto stderr");
    EXPECT_EQ(test::readText(temp / "tavirelle/tavirelle.log"), "into the state folder\n");
    EXPECT_EQ(err.text(), "onto stderr\n");
}

TEST(LogDestinationTest, AnUnwritableDestinationSaysSoOnceAndTheLogStaysOnStderr) {
    TempFolder temp;
    test::writeText(temp / "file", "in the way");
    const struct {
        std::string option;
        std::string state;
        std::string message;
    } cases[] = {
        {"", (temp / "file").string(), "tavirelle: cannot keep the debug log (cannot make the folder"},
        {(temp / "file/run.log").string(), "", "tavirelle: cannot open the debug log \""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ScopedEnv state("XDG_STATE_HOME", c.state.c_str());
        StderrCapture err;
        debugLog().useStream(&std::cerr);
        directDebugLog(c.option, LogDefault::StateFolder);
        trace("still written");
        const std::string text = err.text();
        EXPECT_EQ(text.rfind(c.message, 0), 0u) << text;
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << text;
        EXPECT_NE(text.find("\nstill written\n"), std::string::npos) << text;
    }
}

TEST(LogDestinationTest, HeadlessRunsKeepTheSinkTheyWereGiven) {
    std::ostringstream sink;
    debugLog().useStream(&sink);
    directDebugLog("", LogDefault::KeepSink);
    trace("kept");
    debugLog().useStream(&std::cerr);
    EXPECT_EQ(sink.str(), "kept\n");
}

} // namespace
} // namespace tav::app
