#pragma once
// Writing a saved file safely: plain file names, the user's pictures folder, atomic writes that never
// overwrite by accident and leave no partial file behind.
#include "platform/io/WriteResult.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tav {

/// Reads an environment variable; the process's own by default, a table in tests.
using EnvLookup = std::function<std::optional<std::string>(const std::string& name)>;
EnvLookup processEnvironment();

/// The suggested name reduced to a plain file name that stays inside any folder: the part after the last
/// '/' or '\\', without control characters, leading dots, leading or trailing spaces and trailing dots,
/// at most 200 bytes (the extension kept). `fallback` when nothing is left.
std::string plainFileName(std::string_view suggested, std::string_view fallback = "untitled");

/// The n-th name tried for a file: n = 1 gives the name, n = 2 "stem-2.ext", and so on.
std::string numberedName(const std::string& plainName, int n);

/// The user's pictures folder: XDG_PICTURES_DIR from the environment, else from
/// $XDG_CONFIG_HOME/user-dirs.dirs (default ~/.config/user-dirs.dirs; only "$HOME" is expanded, nothing
/// is run), else ~/Pictures. Relative values are ignored. Empty when no home folder is known.
std::optional<std::filesystem::path> picturesFolder(const EnvLookup& env);

/// The XDG_PICTURES_DIR entry of a user-dirs.dirs text, with a leading $HOME replaced by `home`.
std::optional<std::filesystem::path> picturesEntry(std::string_view userDirsText,
                                                   const std::filesystem::path& home);

/// Writes the bytes as a new file in the folder (created if missing) under the plain name, or the first
/// free numbered name ("name.jpg", "name-2.jpg", ...): the bytes go to a temporary file in the same folder
/// that is then linked in place without replacing anything, so a reader never sees a partial file and an
/// existing file is never touched. On failure nothing is left behind.
[[nodiscard]] WriteResult writeNewFile(const std::filesystem::path& folder, const std::string& plainName,
                                       std::span<const std::uint8_t> bytes);

/// Writes the bytes to the path, replacing a file there (the user chose it and agreed), through a
/// temporary file in the same folder and a rename. Anything there that is not a regular file (a device
/// such as /dev/full, a folder, a pipe) is refused. On failure the old file stays and nothing is left
/// behind.
[[nodiscard]] WriteResult writeReplacing(const std::filesystem::path& path,
                                         std::span<const std::uint8_t> bytes);

} // namespace tav
