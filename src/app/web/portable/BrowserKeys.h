#pragma once
// The game's key code for a browser key event's `key` value: Escape and the browser's back key are the
// back key, as on the desktop; letters and digits are their upper-case characters.
#include <string_view>

namespace tav::app::web {

/// 0 for a key the game does not know.
int gameKeyCode(std::string_view key);

} // namespace tav::app::web
