#pragma once
// How much memory this process holds, as the kernel counts it (resident and peak resident set).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tav::app {

struct ProcessMemory {
    std::uint64_t residentKb = 0; ///< VmRSS
    std::uint64_t peakKb = 0;     ///< VmHWM, the most the process has held resident so far
};

/// Reads the two figures from the text of /proc/self/status; nothing when either is missing.
std::optional<ProcessMemory> parseProcessStatus(std::string_view statusText);
/// This process's figures, where the system reports them (Linux); nothing elsewhere.
std::optional<ProcessMemory> currentProcessMemory();
/// "memory: rss N kB, peak M kB", or "memory: not reported by this system".
std::string describeProcessMemory(const std::optional<ProcessMemory>& memory);

} // namespace tav::app
