#include "app/ScriptFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tav::app {

namespace {
/// Reads the whole script; the reason when it cannot. A folder opens as a stream on Linux and reads as
/// nothing, so it is refused by name rather than run as an empty script.
std::string readScript(const std::string& path, std::string& text) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return "it is a folder";
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::filesystem::exists(path, ec) ? "cannot open it" : "no such file";
    std::ostringstream buffer;
    buffer << file.rdbuf();
    if (file.bad()) return "read error";
    text = std::move(buffer).str();
    return {};
}
} // namespace

std::optional<ParsedScript> readInputScript(const std::string& path, std::ostream& messages) {
    std::string text;
    if (std::string error = readScript(path, text); !error.empty()) {
        messages << "tavirelle: cannot read the script \"" << path << "\": " << error << "\n";
        return std::nullopt;
    }
    ParsedScript script = parseInputScript(text);
    if (!script.ok()) {
        messages << path << ":" << script.errorLine << ": " << script.error << "\n";
        return std::nullopt;
    }
    return script;
}

} // namespace tav::app
