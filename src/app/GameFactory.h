#pragma once
// What the hosts show: registers the game's classes and makes its root from the clip library.
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

namespace tav {
class ClipLibrary;
class DisplayObject;
class Stage;
} // namespace tav

namespace tav::app {

/// The symbol the hosts make their root from unless told otherwise: the game's.
inline constexpr const char* DEFAULT_ROOT_SYMBOL = "GameRoot";

/// Registers the classes, then makes the root from the library's symbol `rootSymbol` on the stage (its
/// construction code runs with the stage already there). Null, with `error` set, when the library has no
/// usable root symbol. The game's classes are always registered; for any other root, so are the component
/// framework's and its examples', which the game's own library never meets.
std::shared_ptr<DisplayObject> createGameRoot(const ClipLibrary& library, Stage& stage, std::string& error,
                                              std::string_view rootSymbol = DEFAULT_ROOT_SYMBOL);

/// The clip library of a host's run and the root made from it.
struct GameContent {
    std::shared_ptr<ClipLibrary> library;
    std::shared_ptr<DisplayObject> root;
};

/// What the game shows as it starts: the title (its start page), or the preloader section over it.
enum class Opening { Title, Preloader };

/// Loads `assetsDir`/clips and makes the root on the stage, with the preloader section over it when asked.
/// When either fails, writes one line to `messages` (naming the program, and --assets when the library
/// cannot be read) and gives no root.
GameContent loadGameContent(const std::string& assetsDir, Stage& stage, std::ostream& messages,
                            Opening opening = Opening::Title,
                            std::string_view rootSymbol = DEFAULT_ROOT_SYMBOL);

} // namespace tav::app
