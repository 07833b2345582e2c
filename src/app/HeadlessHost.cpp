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

HeadlessHost::HeadlessHost(HeadlessOptions options, std::ostream& messages)
    : _options(std::move(options)), _messages(messages) {
    if (_options.assetsDir.empty()) _options.assetsDir = settings::ASSET_DIR;
}

int HeadlessHost::run() {
    const std::string& scriptName = _options.scriptPath;
    std::ifstream file(scriptName, std::ios::binary);
    if (!file) {
        _messages << "tavirelle: cannot read the script \"" << scriptName << "\"\n";
        return ScriptExit::BAD_SCRIPT;
    }
    std::ostringstream text;
    text << file.rdbuf();
    ParsedScript script = parseInputScript(text.str());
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

    GameContent content = loadGameContent(_options.assetsDir, runtime.stage(), _messages,
                                          _options.preloader ? Opening::Preloader : Opening::Title);
    if (!content.root) return ScriptExit::BAD_SCRIPT;

    ScriptRunner runner(runtime, clock, content.root, log, scriptName, _messages);
    runner.setShotsFolder(!_options.shotsDir.empty()
                              ? _options.shotsDir
                              : std::filesystem::path(scriptName).parent_path().string());
    return runner.run(script.commands);
}

} // namespace tav::app
