/*
 * Starts a child program with posix_spawnp and follows it through repeated poll() calls that do
 * not wait. Captured output travels from a non-blocking pipe into _output, and waitpid supplies
 * the exit code. Once poll() has seen the end, _finished guards against waiting for or signalling
 * a process number the system may have given to another process.
 */
#include "platform/io/Subprocess.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tav {

namespace {
// Owns a posix_spawn_file_actions_t for the length of a start().
struct FileActions {
    posix_spawn_file_actions_t actions;
    FileActions() { posix_spawn_file_actions_init(&actions); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions); }
};
} // namespace

std::unique_ptr<Subprocess> Subprocess::start(const std::vector<std::string>& argv, Options options,
                                              int& error) {
    error = 0;
    if (argv.empty() || argv[0].empty()) {
        error = EINVAL;
        return nullptr;
    }
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    // The argument list must end in a null pointer. The others point into argv, which outlives the
    // spawn call.
    args.push_back(nullptr);

    int pipeFds[2] = {-1, -1};
    // Close-on-exec keeps both pipe ends out of the started program; the copy that dup2 puts on
    // standard output does not inherit that flag and stays open.
    if (options.out == Stream::Capture && pipe2(pipeFds, O_CLOEXEC) != 0) {
        error = errno;
        return nullptr;
    }

    FileActions fa;
    posix_spawn_file_actions_addopen(&fa.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (options.out == Stream::Capture) {
        posix_spawn_file_actions_adddup2(&fa.actions, pipeFds[1], STDOUT_FILENO);
    } else if (options.out == Stream::Discard) {
        posix_spawn_file_actions_addopen(&fa.actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    if (options.err != Stream::Inherit) {
        posix_spawn_file_actions_addopen(&fa.actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }

    pid_t pid = -1;
    int rc = posix_spawnp(&pid, args[0], &fa.actions, nullptr, args.data(), environ);
    // The parent's writing end has to go, or the read would never report the end of output.
    if (pipeFds[1] >= 0) close(pipeFds[1]);
    if (rc != 0) {
        if (pipeFds[0] >= 0) close(pipeFds[0]);
        error = rc;
        return nullptr;
    }
    std::unique_ptr<Subprocess> child(new Subprocess);
    child->_pid = pid;
    child->_outFd = pipeFds[0];
    if (child->_outFd >= 0) fcntl(child->_outFd, F_SETFL, fcntl(child->_outFd, F_GETFL) | O_NONBLOCK);
    return child;
}

Subprocess::~Subprocess() {
    if (!_finished && _pid > 0) {
        int status = 0;
        waitpid(_pid, &status, WNOHANG);
    }
    closePipe();
}

void Subprocess::readAvailable() {
    if (_outFd < 0) return;
    char buf[4096];
    for (;;) {
        ssize_t n = read(_outFd, buf, sizeof buf);
        if (n > 0) {
            // Output past the limit is still read, so the child does not stall on a full pipe.
            // With 65000 bytes held and 4096 read, 536 are kept.
            std::size_t room = MAX_OUTPUT - _output.size();
            _output.append(buf, std::min(room, static_cast<std::size_t>(n)));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) closePipe(); // end of output
        return;                  // EAGAIN: nothing more for now
    }
}

bool Subprocess::poll() {
    if (_finished) return true;
    readAvailable();
    int status = 0;
    pid_t r = waitpid(_pid, &status, WNOHANG);
    if (r == 0) return false;
    if (r == _pid) {
        // A normal exit with 3 gives 3; an end by SIGTERM, signal 15, gives 143.
        _exitCode = WIFEXITED(status)     ? WEXITSTATUS(status)
                    : WIFSIGNALED(status) ? 128 + WTERMSIG(status)
                                          : -1;
    } else {
        _exitCode = -1; // lost (someone else reaped it); treat as a failure
    }
    _finished = true;
    // What it wrote before ending is still in the pipe; a grandchild holding the pipe open does not matter.
    readAvailable();
    closePipe();
    return true;
}

void Subprocess::terminate() {
    if (!_finished && _pid > 0) kill(_pid, SIGTERM);
}

void Subprocess::closePipe() {
    if (_outFd >= 0) close(_outFd);
    _outFd = -1;
}

} // namespace tav
