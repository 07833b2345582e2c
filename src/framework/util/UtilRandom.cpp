// Util: random choices. Every number comes from the one seedable source, so a seed replays a run.
#include "framework/util/Util.h"

#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>

namespace tav::fw {

double Util::randomRange(double low, double high) {
    return low + (high - low) * randomSource().next();
}

std::int64_t Util::randomRangeInt(std::int64_t low, std::int64_t high) {
    const double drawn = std::floor(randomRange(static_cast<double>(low), static_cast<double>(high) + 1.0));
    // Far from zero, low + width * r can round up to high + 1; the answer never leaves the range.
    const double lowest = static_cast<double>(std::min(low, high)),
                 highest = static_cast<double>(std::max(low, high));
    if (drawn <= lowest) return std::min(low, high);
    if (drawn >= highest) return std::max(low, high);
    return static_cast<std::int64_t>(drawn);
}

namespace {
std::size_t randomIndex(std::size_t size) {
    return static_cast<std::size_t>(Util::randomRangeInt(0, static_cast<std::int64_t>(size) - 1));
}
} // namespace

Value Util::randomFromArray(const ListRef& list) {
    if (!list || list->empty()) return nullptr;
    return (*list)[randomIndex(list->size())];
}

Value Util::popRandomFromArray(const ListRef& list) {
    if (!list || list->empty()) return nullptr;
    const auto at = list->begin() + static_cast<std::ptrdiff_t>(randomIndex(list->size()));
    Value picked = *at;
    list->erase(at);
    return picked;
}

ListRef Util::getNDistinctRandomFromIntRange(std::int64_t low, std::int64_t high, unsigned n) {
    // In floating point, where the width of any two 64-bit bounds fits.
    const double width = static_cast<double>(high) - static_cast<double>(low) + 1.0;
    if (width < static_cast<double>(n)) return nullptr;
    auto out = std::make_shared<List>();
    if (width <= 4.0 * n + 64) {
        // Draw from a pool of the range, removing each integer drawn.
        const ListRef pool = getRangeInt(low, high);
        for (unsigned i = 0; i < n; ++i)
            out->push_back(popRandomFromArray(pool));
        return out;
    }
    // A wide range is not listed: a draw that repeats an earlier one is drawn again, which gives the same
    // distribution without replacement.
    while (out->size() < n) {
        const Value v = static_cast<double>(randomRangeInt(low, high));
        bool seen = false;
        for (const Value& o : *out)
            seen = seen || o.strictlyEquals(v);
        if (!seen) out->push_back(v);
    }
    return out;
}

ListRef Util::getNDistinctRandomFromArray(const ListRef& list, unsigned n) {
    if (!list || list->size() < n) return nullptr;
    const ListRef positions =
        getNDistinctRandomFromIntRange(0, static_cast<std::int64_t>(list->size()) - 1, n);
    auto out = std::make_shared<List>();
    for (const Value& p : *positions)
        out->push_back((*list)[static_cast<std::size_t>(p.number())]);
    return out;
}

ListRef Util::getRangeInt(std::int64_t low, std::int64_t high) {
    auto out = std::make_shared<List>();
    for (std::int64_t i = low; i <= high; ++i) {
        out->push_back(static_cast<double>(i));
        if (i == high) break; // no overflow at the top of the range
    }
    return out;
}

} // namespace tav::fw
