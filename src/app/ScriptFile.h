#pragma once
// Reading an input script from its file, for the hosts that play one.
#include "app/InputScript.h"

#include <optional>
#include <ostream>
#include <string>

namespace tav::app {

/// Reads and parses the script at `path`. When it cannot be read or has a bad line, writes one message to
/// `messages` ("tavirelle: cannot read the script ..." or "<script>:<line>: ...") and gives nothing.
std::optional<ParsedScript> readInputScript(const std::string& path, std::ostream& messages);

} // namespace tav::app
