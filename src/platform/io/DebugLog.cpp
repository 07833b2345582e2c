/*
 * Sends each line to the primary stream, then to the capture buffer when that is on, then to the
 * observers. The free functions all work on one process-wide log, and reportFailure() builds its
 * line first and then takes the same path through write(). Observers may call back into the log
 * while a line is handed out, so a removal during that time only empties the entry, and the
 * outermost write() erases it.
 */
#include "platform/io/DebugLog.h"

#include <algorithm>
#include <cerrno>
#include <iostream>
#include <system_error>

namespace tav {

DebugLog::DebugLog() : _out(&std::cerr) {}

DebugLog::~DebugLog() = default;

void DebugLog::write(std::string_view line) {
    if (_out) {
        _out->write(line.data(), static_cast<std::streamsize>(line.size()));
        _out->put('\n');
        _out->flush();
    }
    if (_capture) _captured.emplace_back(line);
    if (_observers.empty()) return;

    ++_writing;
    // Runs on a throwing observer too, so the depth count stays right. Erasing waits for depth 0
    // because an outer write() still walks the vector by index up to its old count.
    struct Done {
        DebugLog& log;
        ~Done() {
            if (--log._writing == 0 && log._removedWhileWriting) {
                std::erase_if(log._observers, [](const Entry& e) { return !e.fn; });
                log._removedWhileWriting = false;
            }
        }
    } done{*this};
    // Only the observers present now; the vector may grow (and move) while they run, so hold each one.
    const std::size_t count = _observers.size();
    for (std::size_t i = 0; i < count; ++i) {
        // An observer that removes itself resets the entry's pointer in the middle of its own
        // call; this copy keeps the callable alive until it returns.
        std::shared_ptr<const Observer> fn = _observers[i].fn;
        if (fn) (*fn)(line);
    }
}

bool DebugLog::openFile(const std::string& path) {
    // Cleared so that an older error is not reported as the reason for this one.
    errno = 0;
    auto file = std::make_unique<std::ofstream>(path, std::ios::out | std::ios::trunc);
    if (!file->is_open()) {
        const int error = errno;
        const std::string reason = error ? std::generic_category().message(error) : "unknown error";
        std::cerr << "tavirelle: cannot open the debug log \"" << path << "\": " << reason
                  << "; it goes on where it was" << std::endl;
        return false;
    }
    // Replacing _file closes the earlier file, which _out may still point to, so _out must be set
    // straight after.
    _file = std::move(file);
    _out = _file.get();
    return true;
}

void DebugLog::useStream(std::ostream* out) {
    _out = out;
    if (out != _file.get()) _file.reset();
}

std::size_t DebugLog::addObserver(Observer observer) {
    const std::size_t id = _nextObserver++;
    _observers.push_back({id, std::make_shared<const Observer>(std::move(observer))});
    return id;
}

void DebugLog::removeObserver(std::size_t id) {
    auto it = std::find_if(_observers.begin(), _observers.end(), [id](const Entry& e) { return e.id == id; });
    if (it == _observers.end()) return;
    if (_writing > 0) {
        it->fn.reset();
        _removedWhileWriting = true;
    } else {
        _observers.erase(it);
    }
}

void DebugLog::writeFailure(Severity severity, std::string_view line) {
    // Counted before the write, so an observer that asks for the count finds this failure
    // included.
    ++_failures[static_cast<std::size_t>(severity)];
    write(line);
}

DebugLog& debugLog() {
    static DebugLog* log = new DebugLog;
    return *log;
}

void trace(std::string_view line) {
    debugLog().write(line);
}

void reportFailure(Severity severity, std::string_view source, std::string_view message) {
    std::string line;
    line.reserve(source.size() + 2 + message.size());
    line.append(source).append(": ").append(message);
    debugLog().writeFailure(severity, line);
}

std::size_t failureCount(Severity severity) {
    return debugLog().failures(severity);
}

std::string inQuotes(std::string_view name) {
    std::string out;
    out.reserve(name.size() + 2);
    out.append("\"").append(name).append("\"");
    return out;
}

} // namespace tav
