#include "app/HeadlessHost.h"

#include "app/AssetFolder.h"
#include "app/GameFactory.h"
#include "app/HeadlessServices.h"
#include "app/InputScript.h"
#include "app/LogDestination.h"
#include "app/ScriptFile.h"
#include "app/ScriptRunner.h"
#include "platform/Runtime.h"
#include "platform/core/Random.h"
#include "platform/display/DisplayObject.h"
#include "platform/io/DebugLog.h"
#include "platform/time/Clock.h"

#include <filesystem>

namespace tav::app {

HeadlessHost::HeadlessHost(HeadlessOptions options, std::ostream& messages)
    : _options(std::move(options)), _messages(messages) {
    if (_options.assetsDir.empty()) _options.assetsDir = defaultAssetsDir();
}

int HeadlessHost::run() {
    const std::string& scriptName = _options.scriptPath;
    const std::optional<ParsedScript> read = readInputScript(scriptName, _messages);
    if (!read) return ScriptExit::BAD_SCRIPT;
    const ParsedScript& script = *read;

    // A file that cannot be opened is reported by the log itself (one line), and the log keeps its sink.
    directDebugLog(_options.logPath, LogDefault::KeepSink);
    // The command line's seed wins over the script's, so a recorded run can be tried with another.
    randomSource().seed(_options.seed.value_or(script.seed.value_or(0)));

    VirtualClock clock(_options.fps);
    Runtime runtime(clock, RuntimeConfig{_options.stageWidth, _options.stageHeight, _options.fps});
    // Recording starts before the content exists, so lines written while it is built count for expect-log.
    LogRecorder log;
    installHeadlessServices(runtime, _options);

    GameContent content =
        loadGameContent(_options.assetsDir, runtime.stage(), _messages,
                        _options.preloader ? Opening::Preloader : Opening::Title, _options.rootSymbol);
    if (!content.root) return ScriptExit::BAD_SCRIPT;

    ScriptRunner runner(runtime, clock, content.root, log, scriptName, _messages);
    runner.setShotsFolder(!_options.shotsDir.empty()
                              ? _options.shotsDir
                              : std::filesystem::path(scriptName).parent_path().string());
    return runner.run(script.commands);
}

} // namespace tav::app
