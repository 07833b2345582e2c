#include "app/ScriptFile.h"

#include <fstream>
#include <sstream>

namespace tav::app {

std::optional<ParsedScript> readInputScript(const std::string& path, std::ostream& messages) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        messages << "tavirelle: cannot read the script \"" << path << "\"\n";
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    ParsedScript script = parseInputScript(text.str());
    if (!script.ok()) {
        messages << path << ":" << script.errorLine << ": " << script.error << "\n";
        return std::nullopt;
    }
    return script;
}

} // namespace tav::app
