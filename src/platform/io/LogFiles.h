#pragma once
// Where a run's debug log is kept when the user names no file: one file a run in the user's state folder,
// the newest few kept.
#include <filesystem>
#include <string>

namespace tav {

/// `$XDG_STATE_HOME/tavirelle` when that is an absolute path, else `$HOME/.local/state/tavirelle`; empty
/// when neither can be worked out.
std::filesystem::path logFolder();

/// How many runs' logs are kept: the current one and the ones before it.
inline constexpr int KEPT_LOGS = 5;

/// Makes `folder` (and its parents) and shifts the older logs along: `tavirelle.log` becomes
/// `tavirelle.1.log`, ... and the oldest of KEPT_LOGS is removed. Returns the path the new run's log goes
/// to (`folder/tavirelle.log`), or empty with `error` set when the folder cannot be made.
std::filesystem::path rotateLogs(const std::filesystem::path& folder, std::string& error);

} // namespace tav
