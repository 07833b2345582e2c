#pragma once
// What the hosts show: registers the classes of the shown content and makes its root from the clip library.
// This is the one place that changes when the game's own root takes over from the demo.
#include <memory>
#include <string>

namespace tav {
class ClipLibrary;
class DisplayObject;
class Stage;
} // namespace tav

namespace tav::app {

/// The library symbol the hosts put on the stage.
inline constexpr const char* ROOT_SYMBOL = "DemoRoot";

/// Adds the content's classes to the class registry (safe to call more than once).
void registerGameClasses();

/// Registers the classes, then makes the root from the library on the stage (its construction code runs
/// with the stage already there). Null, with `error` set, when the library has no usable root symbol.
std::shared_ptr<DisplayObject> createGameRoot(const ClipLibrary& library, Stage& stage, std::string& error);

} // namespace tav::app
