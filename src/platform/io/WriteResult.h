#pragma once
// The outcome of writing a file, shared by every writer of files (pictures, saves).
#include <filesystem>
#include <string>

namespace tav {

/// What writing a file came to: on success `path` is where the file went; otherwise `error` names the path
/// and what went wrong.
struct WriteResult {
    bool ok = false;
    std::filesystem::path path;
    std::string error;
    explicit operator bool() const { return ok; }

    static WriteResult written(std::filesystem::path where) { return {true, std::move(where), {}}; }
    static WriteResult failed(std::string why) { return {false, {}, std::move(why)}; }
};

} // namespace tav
