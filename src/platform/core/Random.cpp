#include "platform/core/Random.h"

#include <limits>
#include <utility>

namespace tav {

Random::Random(std::uint64_t seed) : _seed(seed), _engine(seed) {}

void Random::seed(std::uint64_t seed) {
    _seed = seed;
    _engine.seed(seed);
}

double Random::next() {
    // The top 53 bits fill a double's mantissa exactly.
    constexpr double scale = 1.0 / 9007199254740992.0; // 2^-53
    return static_cast<double>(_engine() >> 11) * scale;
}

std::int64_t Random::intBetween(std::int64_t low, std::int64_t high) {
    if (low > high) std::swap(low, high);
    // Work in unsigned arithmetic, where the span of any two int64 values fits and wraps are defined.
    const std::uint64_t span = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low);
    std::uint64_t offset;
    if (span == std::numeric_limits<std::uint64_t>::max()) {
        offset = _engine();
    } else {
        const std::uint64_t count = span + 1;
        // Reject the lowest 2^64 mod count outputs so the rest split evenly over count values.
        const std::uint64_t reject = (std::uint64_t{0} - count) % count;
        std::uint64_t x;
        do {
            x = _engine();
        } while (x < reject);
        offset = x % count;
    }
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(low) + offset);
}

Random& randomSource() {
    static Random source([] {
        std::random_device device;
        const std::uint64_t high = device();
        return (high << 32) ^ device();
    }());
    return source;
}

} // namespace tav
