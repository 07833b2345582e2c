/*
 * Picks the resident and peak memory out of the kernel's status text and words them for a report.
 * A missing file or field travels as an empty optional up to describeProcessMemory, so callers get
 * a line either way.
 */
#include "app/ProcessMemory.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace tav::app {

namespace {
// The number of kB on the line "Key:   1234 kB", if the text has one.
std::optional<std::uint64_t> fieldKb(std::string_view text, std::string_view key) {
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        // The colon must follow the key directly, so a longer field name that starts with the key
        // does not match.
        if (line.substr(0, key.size()) != key || line.size() <= key.size() || line[key.size()] != ':')
            continue;
        std::string_view rest = line.substr(key.size() + 1);
        // With nothing but blanks left the search gives npos, and removing more than the view
        // holds is undefined, hence the min.
        rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
        std::uint64_t value = 0;
        auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        // Reading stops at the first non-digit, so the " kB" after the number is no error.
        if (ec != std::errc() || ptr == rest.data()) return std::nullopt;
        return value;
    }
    return std::nullopt;
}
} // namespace

std::optional<ProcessMemory> parseProcessStatus(std::string_view statusText) {
    auto rss = fieldKb(statusText, "VmRSS");
    auto peak = fieldKb(statusText, "VmHWM");
    if (!rss || !peak) return std::nullopt;
    return ProcessMemory{*rss, *peak};
}

std::optional<ProcessMemory> currentProcessMemory() {
    std::ifstream in("/proc/self/status");
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return parseProcessStatus(text.str());
}

std::string describeProcessMemory(const std::optional<ProcessMemory>& memory) {
    if (!memory) return "memory: not reported by this system";
    return "memory: rss " + std::to_string(memory->residentKb) + " kB, peak " +
           std::to_string(memory->peakKb) + " kB";
}

} // namespace tav::app
