/*
 * Registers an observer with the debug log on construction and removes it on destruction, keeping
 * a copy of each line it is handed in between.
 */
#pragma once
// Collects the debug-log lines written while it lives.
#include "platform/io/DebugLog.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tav::test {

class LogCapture {
  public:
    // The observer holds this object's address, which is why copying is deleted.
    LogCapture()
        : _id(debugLog().addObserver([this](std::string_view line) { _lines.emplace_back(line); })) {}
    ~LogCapture() { debugLog().removeObserver(_id); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return _lines; }
    void clearLines() { _lines.clear(); }
    /// How many lines hold the text.
    std::size_t count(const std::string& part) const {
        return static_cast<std::size_t>(
            std::count_if(_lines.begin(), _lines.end(),
                          [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }

  private:
    // Declared before _id so that it already exists when _id's initialiser registers the observer.
    std::vector<std::string> _lines;
    std::size_t _id;
};

} // namespace tav::test
