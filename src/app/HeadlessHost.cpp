#include "app/HeadlessHost.h"

#include "BuildSettings.h"
#include "app/GameFactory.h"
#include "app/HeadlessServices.h"
#include "app/InputScript.h"
#include "app/ScriptRunner.h"
#include "platform/Runtime.h"
#include "platform/core/Random.h"
#include "platform/display/DisplayObject.h"
#include "platform/io/DebugLog.h"
#include "platform/time/Clock.h"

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

HeadlessHost::HeadlessHost(HeadlessOptions options, std::ostream& messages)
    : _options(std::move(options)), _messages(messages) {
    if (_options.assetsDir.empty()) _options.assetsDir = settings::ASSET_DIR;
}

int HeadlessHost::run() {
    const std::string& scriptName = _options.scriptPath;
    std::string text;
    if (std::string error = readScript(scriptName, text); !error.empty()) {
        _messages << "tavirelle: cannot read the script \"" << scriptName << "\": " << error << "\n";
        return ScriptExit::BAD_SCRIPT;
    }
    ParsedScript script = parseInputScript(text);
    if (!script.ok()) {
        _messages << scriptName << ":" << script.errorLine << ": " << script.error << "\n";
        return ScriptExit::BAD_SCRIPT;
    }

    // A file that cannot be opened is reported by the log itself (one line), and the log keeps its sink.
    if (!_options.logPath.empty()) (void)debugLog().openFile(_options.logPath);
    randomSource().seed(_options.seed.value_or(0));

    VirtualClock clock(_options.fps);
    Runtime runtime(clock, RuntimeConfig{_options.stageWidth, _options.stageHeight, _options.fps});
    // Recording starts before the content exists, so lines written while it is built count for expect-log.
    LogRecorder log;
    installHeadlessServices(runtime, _options);

    GameContent content = loadGameContent(_options.assetsDir, runtime.stage(), _messages);
    if (!content.root) return ScriptExit::BAD_SCRIPT;

    ScriptRunner runner(runtime, clock, content.root, log, scriptName, _messages);
    runner.setShotsFolder(!_options.shotsDir.empty()
                              ? _options.shotsDir
                              : std::filesystem::path(scriptName).parent_path().string());
    return runner.run(script.commands);
}

} // namespace tav::app
