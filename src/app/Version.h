#pragma once
// The program's name, version and the commit it was built from, as --version prints them.
#include <string>

namespace tav::app {

/// "tavirelle 0.1.0 (commit 1ff23a0)"; "(commit unknown)" when the build had no git checkout.
std::string versionText();

} // namespace tav::app
