#pragma once
// The game's clip classes, which the clip library builds for the symbols that name them.

namespace tav::game {

/// The library symbol of the game's root clip.
inline constexpr const char* ROOT_SYMBOL = "GameRoot";

/// Adds the game's clip classes to the class registry (safe to call more than once).
void registerGameClasses();

} // namespace tav::game
