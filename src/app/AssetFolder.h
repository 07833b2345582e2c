#pragma once
// Where the game's assets are when the command line names no folder.
#include <string>

namespace tav::app {

/// The asset folder beside an installed binary (`BIN/../share/tavirelle`) when it holds a clip library,
/// so that an installed or moved game finds its art wherever it lives; otherwise the build's own asset
/// folder (the source tree's `assets/`), so a program run from its build folder finds it too.
std::string defaultAssetsDir();

/// The same choice for a binary at `executable`; empty `executable`: the build's folder.
std::string assetsDirFor(const std::string& executable);

} // namespace tav::app
