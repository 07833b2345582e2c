#pragma once
// Which screen follows which: the complete table of the game's screen changes.
#include <optional>
#include <string_view>

namespace tav::game {

/// One row of the table: from `from`, when the condition holds, go to `to`.
struct ScreenChange {
    std::string_view from;
    std::string_view to;
    bool (*holds)(double level, int innerLevel);
    bool stopsAllSound; ///< leaving the show page silences everything first
};

/// The screen that follows `label` for these counters: the first matching row, tried in order. Nothing
/// when no row matches (the screen then stays as it is).
std::optional<ScreenChange> nextScreen(std::string_view label, double level, int innerLevel);

} // namespace tav::game
