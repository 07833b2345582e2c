#pragma once
// Showing the preloader section over the game as it starts (the command line's --preloader).
#include <memory>

namespace tav {
class Clip;
}

namespace tav::promo {

class PreloaderSection;

/// The instance name of the shown section, so input scripts reach it as "preloader/...".
inline constexpr const char* PRELOADER_NAME = "preloader";

/// Makes the library's PreloaderSection and adds it to `root` above everything the root shows. The section
/// is taken away again when it sends its completion event (after a click on its play button), so the game
/// under it becomes reachable. Null, with one log line, when the library has no such symbol.
PreloaderSection* showPreloader(Clip& root);

} // namespace tav::promo
