#pragma once
// The one seedable source of random numbers; a given seed gives the same numbers on every platform.
#include <cstdint>
#include <random>

namespace tav {

/// Random numbers from a 64-bit Mersenne Twister. Every draw takes exactly one engine output and the
/// conversions are done here rather than by the standard distributions, whose results differ between
/// standard libraries; so a seed replays identically everywhere.
class Random {
  public:
    explicit Random(std::uint64_t seed);

    /// Restarts the sequence from `seed`.
    void seed(std::uint64_t seed);
    [[nodiscard]] std::uint64_t seedValue() const { return _seed; }

    /// Uniform in [0, 1), on a grid of 2^-53.
    [[nodiscard]] double next();
    /// Uniform over low..high, both included; the bounds may come in either order.
    [[nodiscard]] std::int64_t intBetween(std::int64_t low, std::int64_t high);

  private:
    std::uint64_t _seed;
    std::mt19937_64 _engine;
};

/// The process-wide source, seeded from std::random_device; hosts reseed it for repeatable runs.
Random& randomSource();

} // namespace tav
