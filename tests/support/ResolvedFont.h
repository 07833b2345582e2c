#pragma once
// Which font file cairo's font lookup (fontconfig underneath) picks for a family, so that tests whose
// pictures hold text can check they draw with the font their golden images were made with.
#include <string>

namespace tav::test {

/// "Family Style" of the face cairo uses for the family (for example "DejaVu Sans Bold"), or "" when it
/// finds none.
std::string resolvedFont(const std::string& family, bool bold, bool italic);

} // namespace tav::test
