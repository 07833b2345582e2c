#pragma once
// Where a playback stands at a given time, and when it ends, from the sound's length, the start position
// and the loop count. Both backends use it: the silent one to end playbacks, the mixer one for positions.
#include <cstdint>
#include <optional>

namespace tav {

/// A loop count this large (the largest 32-bit signed integer) loops for ever.
inline constexpr int LOOP_FOREVER = 2147483647;

struct PlaybackTiming {
    double lengthMs = 0;          ///< length of the whole sound
    double startMs = 0;           ///< where each pass starts
    int loops = 0;                ///< times the playback goes back to startMs: 0 plays once
    std::int64_t startedAtMs = 0; ///< clock time of the play call

    bool forever() const { return loops >= LOOP_FOREVER; }
    /// Length of one pass: from startMs to the end of the sound (0 when startMs lies past it).
    double passMs() const;
    /// Clock time at which the playback ends; none when it loops for ever.
    std::optional<double> endsAtMs() const;
    /// Position inside the sound (ms) at clock time `nowMs`; the sound's length once it has ended.
    double positionAt(std::int64_t nowMs) const;
};

} // namespace tav
