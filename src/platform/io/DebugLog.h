#pragma once
// The debug log: every line the game writes goes through here, to one primary sink and to observers.
#include "platform/io/Failure.h"

#include <array>
#include <cstddef>
#include <fstream>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tav {

/// Writes whole lines to a primary sink (stderr unless told otherwise), flushing each one so a crash
/// loses nothing, and hands every line to the observers and, when on, to the capture buffer.
class DebugLog {
  public:
    using Observer = std::function<void(std::string_view)>;

    DebugLog();
    ~DebugLog();
    DebugLog(const DebugLog&) = delete;
    DebugLog& operator=(const DebugLog&) = delete;

    /// Writes the line as given plus "\n". An observer added while a line is handed out sees the next one.
    void write(std::string_view line);
    /// Writes a soft failure's line and counts it under its severity (see Failure.h).
    void writeFailure(Severity severity, std::string_view line);
    [[nodiscard]] std::size_t failures(Severity severity) const {
        return _failures[static_cast<std::size_t>(severity)];
    }

    /// Makes the file (truncated) the primary sink. On failure writes one line to stderr naming the program,
    /// the path and the OS error, returns false and keeps the previous sink.
    bool openFile(const std::string& path);
    /// Makes the stream the primary sink (closing a file opened by openFile); nullptr writes nowhere.
    /// The stream must outlive its use here.
    void useStream(std::ostream* out);

    /// Ids start at 1. An observer may remove itself or others while it is being called.
    [[nodiscard]] std::size_t addObserver(Observer observer);
    void removeObserver(std::size_t id);

    /// Keeps a copy of every line written while on (for tests).
    void setCapture(bool on) { _capture = on; }
    [[nodiscard]] const std::vector<std::string>& captured() const { return _captured; }
    void clearCaptured() { _captured.clear(); }

  private:
    struct Entry {
        std::size_t id;
        std::shared_ptr<const Observer> fn; // null once removed during a write
    };

    std::ostream* _out;
    std::unique_ptr<std::ofstream> _file;
    std::vector<Entry> _observers;
    std::size_t _nextObserver = 1;
    int _writing = 0; // depth of write() calls in progress
    bool _removedWhileWriting = false;
    bool _capture = false;
    std::array<std::size_t, 2> _failures{};
    std::vector<std::string> _captured;
};

/// The process-wide log (never destroyed, so logging from late static destructors is safe).
DebugLog& debugLog();

/// Writes one line to debugLog().
void trace(std::string_view line);

} // namespace tav
