#pragma once
// A child program started directly (no shell) and watched without blocking: used to open addresses with
// the desktop's opener and to show a save dialog.
#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

namespace tav {

/// One started child program. Its standard input is /dev/null; its standard output can be inherited,
/// read through a pipe or discarded, its standard error inherited or discarded. Nothing blocks: poll()
/// reads what has arrived and reaps the child once it has ended.
class Subprocess {
  public:
    enum class Stream { Inherit, Capture, Discard };
    struct Options {
        Stream out = Stream::Inherit;
        Stream err = Stream::Inherit; // Capture is treated as Discard
    };
    /// The most output kept; the rest is read and dropped.
    static constexpr std::size_t MAX_OUTPUT = 64 * 1024;

    /// Starts argv[0] (searched in PATH unless it holds a '/') with exactly these arguments, each passed
    /// as is: no shell sees them. On failure answers null and sets `error` to the errno value (ENOENT when
    /// there is no such program).
    static std::unique_ptr<Subprocess> start(const std::vector<std::string>& argv, Options options,
                                             int& error);

    /// Reaps the child if it has ended; one still running is left to finish on its own.
    ~Subprocess();
    Subprocess(const Subprocess&) = delete;
    Subprocess& operator=(const Subprocess&) = delete;

    /// Reads the output that has arrived and checks whether the child has ended; true once it has.
    bool poll();
    bool finished() const { return _finished; }
    /// The exit code, or 128 + the signal's number when a signal ended it; -1 while it runs.
    int exitCode() const { return _exitCode; }
    /// What the child wrote to its standard output (Stream::Capture), up to MAX_OUTPUT bytes.
    const std::string& output() const { return _output; }
    /// Asks the child to end (SIGTERM).
    void terminate();
    pid_t pid() const { return _pid; }

  private:
    Subprocess() = default;
    void readAvailable();
    void closePipe();

    pid_t _pid = -1;
    int _outFd = -1;
    bool _finished = false;
    int _exitCode = -1;
    std::string _output;
};

} // namespace tav
