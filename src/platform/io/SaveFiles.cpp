/*
 * Decides where saved files go and puts them there. Suggested names are reduced to one plain file
 * name, and the pictures folder is worked out from the environment, the user-dirs file and the
 * home folder. Both writers first fill and sync a hidden temporary file in the destination folder.
 * writeNewFile() then places it under the first free numbered name, while writeReplacing() renames
 * it over the given path.
 */
#include "platform/io/SaveFiles.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <pwd.h>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace tav {

namespace fs = std::filesystem;

EnvLookup processEnvironment() {
    // An unset variable gives nullopt and one set to nothing gives an empty string, so callers
    // here test for both.
    return [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        if (!value) return std::nullopt;
        return std::string(value);
    };
}

namespace {

// Leaves room for a suffix such as "-9999" within the 255 bytes that common filesystems allow for
// a name.
constexpr std::size_t MAX_NAME_BYTES = 200;
constexpr int MAX_NUMBERED = 9999;

bool isControl(char c) {
    // char may be signed; without the cast, UTF-8 bytes from 0x80 up would be negative and pass
    // for control characters.
    auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7f;
}

// Cuts UTF-8 text to at most `bytes` without splitting a character.
std::string cutUtf8(const std::string& text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    std::size_t end = bytes;
    // Bytes of the form 10xxxxxx continue a character, so the cut steps back to where that
    // character starts. Cutting "aé" (3 bytes) to 2 lands on the second byte of "é", moves to 1
    // and leaves "a".
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

std::string errorText(int error) {
    return std::strerror(error);
}

// HOME counts only when it is an absolute path; otherwise the user's entry in the password
// database decides.
std::optional<fs::path> homeFolder(const EnvLookup& env) {
    if (auto home = env("HOME"); home && !home->empty() && fs::path(*home).is_absolute())
        return fs::path(*home);
    std::vector<char> buf(16384);
    passwd pw{};
    passwd* found = nullptr;
    // getpwuid_r returns 0 with `found` null when there is no such user, so both are checked.
    // pw_dir points into buf, so the path is copied before buf goes away.
    if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir &&
        fs::path(found->pw_dir).is_absolute())
        return fs::path(found->pw_dir);
    return std::nullopt;
}

// "$HOME" at the start of a value stands for the home folder; nothing else is expanded.
std::optional<fs::path> expandHome(const std::string& value, const fs::path& home) {
    // The name must end there or be followed by a slash: "$HOMEPAGE/x" is not the home folder and
    // ends up as nullopt.
    if (value.rfind("$HOME", 0) == 0 && (value.size() == 5 || value[5] == '/')) {
        std::string rest = value.substr(5);
        // Joining a path that starts with a slash would discard `home`, so "$HOME//Pics" is cut to
        // "Pics" first.
        while (!rest.empty() && rest.front() == '/')
            rest.erase(rest.begin());
        return rest.empty() ? home : home / rest;
    }
    if (!value.empty() && value.front() == '/') return fs::path(value);
    return std::nullopt;
}

// Writes every byte, fsyncs and closes; false with errno kept on any failure (the fd is closed either way).
bool writeAndClose(int fd, std::span<const std::uint8_t> bytes) {
    const std::uint8_t* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        // write() may take fewer bytes than asked, so the loop moves on by what was taken and
        // retries when a signal interrupts it.
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            int saved = errno;
            ::close(fd);
            errno = saved;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // EINVAL and EROFS mean that this kind of file cannot be synced, which does not count as a
    // failed write.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) {
        int saved = errno;
        ::close(fd);
        errno = saved;
        return false;
    }
    return ::close(fd) == 0;
}

// A new hidden temporary file in the folder; -1 with errno set on failure.
int createTemporary(const fs::path& folder, const std::string& name, fs::path& tmpPath) {
    static std::uint64_t counter = 0;
    auto seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The counter gives a new suffix for each attempt even when the clock has not moved, and
        // the process id sets apart programs saving at the same moment.
        std::uint64_t mix =
            (seed ^ (static_cast<std::uint64_t>(::getpid()) << 32)) + ++counter * 0x9E3779B97F4A7C15ull;
        char suffix[24];
        std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(mix));
        // Lies in the destination folder because rename and link work only within one filesystem.
        // The name is cut to 100 bytes to leave room for the additions.
        tmpPath = folder / ("." + cutUtf8(name, 100) + "." + suffix + ".part");
        int fd = ::open(tmpPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // O_EXCL refuses an existing file, so EEXIST is the one error that a new suffix can cure;
        // others go back to the caller.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

WriteResult failure(const fs::path& path, const std::string& why) {
    return WriteResult::failed("cannot write " + path.string() + ": " + why);
}

} // namespace

// Keeps what follows the last slash of either kind, drops control characters, then trims dots and
// spaces at both ends: "../shots/.a.png " becomes "a.png". When nothing is left, as with "..", the
// fallback is returned unchanged.
std::string plainFileName(std::string_view suggested, std::string_view fallback) {
    std::string_view base = suggested;
    if (auto slash = base.find_last_of("/\\"); slash != std::string_view::npos) base = base.substr(slash + 1);
    std::string name;
    for (char c : base)
        if (!isControl(c)) name += c;
    std::size_t start = name.find_first_not_of(". ");
    if (start == std::string::npos) return std::string(fallback);
    name.erase(0, start);
    name.erase(name.find_last_not_of(". ") + 1);
    if (name.size() > MAX_NAME_BYTES) {
        std::string ext;
        // An ending of at most 20 bytes, dot included, survives the cut and the stem is shortened
        // instead: 300 ASCII characters ending in ".png" become 196 of stem plus 4. A longer
        // ending is treated as part of the name.
        if (auto dot = name.rfind('.'); dot != std::string::npos && name.size() - dot <= 20)
            ext = name.substr(dot);
        name = cutUtf8(name.substr(0, name.size() - ext.size()), MAX_NAME_BYTES - ext.size()) + ext;
    }
    return name;
}

// Numbering starts at 2, since 1 stands for the bare name. The number goes before the last dot, so
// "a.tar.gz" gives "a.tar-2.gz"; a dot in first place does not start an extension.
std::string numberedName(const std::string& plainName, int n) {
    if (n <= 1) return plainName;
    std::string stem = plainName;
    std::string ext;
    if (auto dot = plainName.rfind('.'); dot != std::string::npos && dot > 0) {
        stem = plainName.substr(0, dot);
        ext = plainName.substr(dot);
    }
    return stem + "-" + std::to_string(n) + ext;
}

// Reads lines such as XDG_PICTURES_DIR="$HOME/Pics" and skips those that do not fit, comments
// included. A value that is neither absolute nor under $HOME does not displace an earlier good
// one.
std::optional<fs::path> picturesEntry(std::string_view text, const fs::path& home) {
    std::optional<fs::path> found;
    std::istringstream lines{std::string(text)};
    std::string line;
    const std::string key = "XDG_PICTURES_DIR";
    while (std::getline(lines, line)) {
        std::size_t i = line.find_first_not_of(" \t");
        if (i == std::string::npos || line.compare(i, key.size(), key) != 0) continue;
        i = line.find_first_not_of(" \t", i + key.size());
        // The key was compared only as a prefix; asking for "=" next rejects longer names such as
        // XDG_PICTURES_DIR2.
        if (i == std::string::npos || line[i] != '=') continue;
        i = line.find_first_not_of(" \t", i + 1);
        if (i == std::string::npos) continue;
        std::string value;
        if (line[i] == '"') {
            bool closed = false;
            for (std::size_t k = i + 1; k < line.size(); ++k) {
                char c = line[k];
                // A backslash takes the next character literally, so an escaped quote does not
                // close the value.
                if (c == '\\' && k + 1 < line.size()) {
                    value += line[++k];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    value += c;
                }
            }
            if (!closed) continue;
        } else {
            std::size_t end = line.find_first_of(" \t#", i);
            value = line.substr(i, end == std::string::npos ? std::string::npos : end - i);
        }
        if (auto path = expandHome(value, home)) found = path; // the last entry wins, as when sourced
    }
    return found;
}

// Tries the variable, then the user-dirs file, then "Pictures" in the home folder; a value that
// cannot be used falls through to the next source. The home folder is found first because each
// source may refer to it. The folder returned need not exist yet.
std::optional<fs::path> picturesFolder(const EnvLookup& env) {
    auto home = homeFolder(env);
    if (!home) return std::nullopt;
    if (auto value = env("XDG_PICTURES_DIR"); value && !value->empty()) {
        if (auto path = expandHome(*value, *home)) return path->lexically_normal();
    }
    fs::path config = *home / ".config";
    if (auto value = env("XDG_CONFIG_HOME"); value && !value->empty() && fs::path(*value).is_absolute())
        config = *value;
    std::ifstream in(config / "user-dirs.dirs");
    if (in) {
        std::ostringstream text;
        text << in.rdbuf();
        if (auto path = picturesEntry(text.str(), *home)) return path->lexically_normal();
    }
    return *home / "Pictures";
}

WriteResult writeNewFile(const fs::path& folder, const std::string& plainName,
                         std::span<const std::uint8_t> bytes) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return failure(folder / plainName, "cannot create the folder: " + ec.message());
    fs::path tmp;
    int fd = createTemporary(folder, plainName, tmp);
    if (fd < 0) return failure(folder / plainName, errorText(errno));
    if (!writeAndClose(fd, bytes)) {
        int saved = errno;
        ::unlink(tmp.c_str());
        return failure(folder / plainName, errorText(saved));
    }
    // Put the finished file in place under the first free name. renameat2 with RENAME_NOREPLACE does it in
    // one step; where the filesystem lacks it, link() (fails on an existing name) and then unlink; where
    // it has no links either (FAT), the bytes are written again into a file created with O_EXCL.
    enum class Method { NoReplaceRename, HardLink, Exclusive } method = Method::NoReplaceRename;
    // Moves to the next number only when a name is taken: with "a.jpg" and "a-2.jpg" present, the
    // file becomes "a-3.jpg".
    for (int n = 1; n <= MAX_NUMBERED; ++n) {
        fs::path target = folder / numberedName(plainName, n);
        int rc = -1;
        if (method == Method::NoReplaceRename) {
#ifdef RENAME_NOREPLACE
            rc = ::renameat2(AT_FDCWD, tmp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE);
#else
            // A C library without renameat2 (the browser build's): as a filesystem without it.
            errno = EINVAL;
#endif
        } else if (method == Method::HardLink) {
            // link() adds a second name for the finished file, so the temporary name can go once
            // it succeeds.
            rc = ::link(tmp.c_str(), target.c_str());
            if (rc == 0) ::unlink(tmp.c_str());
        } else {
            int out = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (out >= 0) {
                if (writeAndClose(out, bytes)) return WriteResult::written(target);
                int saved = errno;
                ::unlink(target.c_str());
                return failure(target, errorText(saved));
            }
        }
        if (rc == 0) return WriteResult::written(target);
        int error = errno;
        if (error == EEXIST) continue;
        // These errors are read as "this method does not work here" and lead to the next method;
        // others, such as a full disk, end the save.
        bool unsupported = error == EINVAL || error == ENOSYS || error == ENOTSUP || error == EPERM;
        if (unsupported && method != Method::Exclusive) {
            method = method == Method::NoReplaceRename ? Method::HardLink : Method::Exclusive;
            // The last method writes from `bytes`, so the temporary file has no further use.
            if (method == Method::Exclusive) ::unlink(tmp.c_str());
            // Cancels the loop's increment, so the same name is tried again with the new method.
            // The method only ever moves forward, so this happens at most twice.
            --n;
            continue;
        }
        if (method != Method::Exclusive) ::unlink(tmp.c_str());
        return failure(target, errorText(error));
    }
    if (method != Method::Exclusive) ::unlink(tmp.c_str());
    return failure(folder / plainName,
                   "every numbered name up to " + std::to_string(MAX_NUMBERED) + " is taken");
}

// The rename swaps in the complete new file in one step, so until then, and after a failure, an
// existing file keeps its old content.
WriteResult writeReplacing(const fs::path& path, std::span<const std::uint8_t> bytes) {
    if (!path.is_absolute() || !path.has_filename()) return failure(path, "not an absolute file path");
    // Only a regular file is replaced: renaming over a device (/dev/full), a folder's entry for a pipe or
    // a socket would swap the picture in for something that is not a picture at all.
    std::error_code ec;
    // Looks at the entry itself without following a link. A symlink passes, and the rename then
    // replaces the link, not the file it points to. A path where nothing exists yet passes too.
    fs::file_status existing = fs::symlink_status(path, ec);
    if (!ec && fs::exists(existing) && !fs::is_regular_file(existing) && !fs::is_symlink(existing))
        return failure(path, "it is not a regular file");
    fs::path tmp;
    int fd = createTemporary(path.parent_path(), path.filename().string(), tmp);
    if (fd < 0) return failure(path, errorText(errno));
    if (!writeAndClose(fd, bytes)) {
        int saved = errno;
        ::unlink(tmp.c_str());
        return failure(path, errorText(saved));
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        // Saved first, because unlink() may change errno before the message is built.
        int saved = errno;
        ::unlink(tmp.c_str());
        return failure(path, errorText(saved));
    }
    return WriteResult::written(path);
}

} // namespace tav
