/*
 * Chooses the folder for the logs and makes room in it for a new one. rotateLogs() takes the
 * folder from its caller, and the empty path that logFolder() may return comes back as an error
 * text.
 */
#include "platform/io/LogFiles.h"

#include <cstdlib>
#include <system_error>

namespace tav {

namespace fs = std::filesystem;

namespace {

fs::path logFile(const fs::path& folder, int age) {
    return folder / (age == 0 ? std::string("tavirelle.log") : "tavirelle." + std::to_string(age) + ".log");
}

} // namespace

fs::path logFolder() {
    // A relative XDG_STATE_HOME is invalid and ignored, as the XDG base directories require.
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && fs::path(state).is_absolute())
        return fs::path(state) / "tavirelle";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "state" / "tavirelle";
    return {};
}

fs::path rotateLogs(const fs::path& folder, std::string& error) {
    if (folder.empty()) {
        error = "neither XDG_STATE_HOME nor HOME is set";
        return {};
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder)) {
        error = "cannot make the folder \"" + folder.string() +
                "\": " + (ec ? ec.message() : std::string("a file of that name is in the way"));
        return {};
    }
    fs::remove(logFile(folder, KEPT_LOGS - 1), ec);
    // Goes from the oldest down, so each rename lands on a name already freed: with five kept, .4
    // is removed, then 3 becomes 4, 2 becomes 3, 1 becomes 2 and the unnumbered log becomes 1.
    for (int age = KEPT_LOGS - 2; age >= 0; --age) {
        if (fs::exists(logFile(folder, age), ec))
            fs::rename(logFile(folder, age), logFile(folder, age + 1), ec);
    }
    return logFile(folder, 0);
}

} // namespace tav
