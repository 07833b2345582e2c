#pragma once
// Numbers as 32-bit integer slots take them: NaN and infinities are 0, the rest truncated modulo 2^32.
#include <cmath>
#include <cstdint>

namespace tav::fw {

inline std::uint32_t toUint32(double n) {
    if (!std::isfinite(n)) return 0;
    double wrapped = std::fmod(std::trunc(n), 4294967296.0);
    if (wrapped < 0) wrapped += 4294967296.0;
    return static_cast<std::uint32_t>(wrapped);
}

inline std::int32_t toInt32(double n) {
    const std::uint32_t u = toUint32(n);
    return u >= 2147483648u ? static_cast<std::int32_t>(static_cast<std::int64_t>(u) - 4294967296)
                            : static_cast<std::int32_t>(u);
}

} // namespace tav::fw
