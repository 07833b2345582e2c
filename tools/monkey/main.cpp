// tavirelle_monkey: plays a long random game headless from a seed and reports the first fault it sees, a
// contained handler fault ("error: ... threw: ..."), a fatal framework error, the game asking to exit, or
// (under the sanitizers) a crash. Exit code 0 when the run ended clean, 1 on a fault, 2 on bad options.
//
//   tavirelle_monkey [--seed N] [--events N] [--assets DIR] [--log FILE] [--require-screen LABEL]...
#include "Monkey.h"

#include "BuildSettings.h"
#include "app/GameFactory.h"
#include "app/HeadlessHost.h"
#include "app/HeadlessServices.h"
#include "framework/error/GameError.h"
#include "platform/Runtime.h"
#include "platform/core/Random.h"
#include "platform/io/DebugLog.h"
#include "platform/media/SilentSoundSystem.h"
#include "platform/media/Sound.h"
#include "platform/time/Clock.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <iostream>
#include <optional>

namespace {

struct FatalEnd {}; // thrown in place of the framework's exit, so the monkey can report it

bool isFaultLine(std::string_view line) {
    return line.rfind("error: ", 0) == 0 || line.rfind(">>> Error", 0) == 0;
}

} // namespace

int main(int argc, char** argv) {
    using namespace tav;
    CLI::App cli{"Plays a random game headless from a seed and reports the first fault"};
    std::uint64_t seed = 1;
    std::uint64_t events = 10000;
    std::uint64_t reportEvery = 0;
    std::string assetsDir = settings::ASSET_DIR;
    std::string logPath;
    std::vector<std::string> requiredScreens;
    cli.add_option("--seed", seed, "Seed of the run (the game's random source gets it too)");
    cli.add_option("--events", events, "Number of events")
        ->check(CLI::Range(std::uint64_t(1), std::uint64_t(1) << 40));
    cli.add_option("--assets", assetsDir, "Folder with clips/ and sounds/")->type_name("DIR");
    cli.add_option("--log", logPath, "Write the game's debug log to FILE")->type_name("FILE");
    cli.add_option("--report-every", reportEvery, "Print progress every N events");
    cli.add_option("--require-screen", requiredScreens, "Fail unless the run reaches the root label");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e) == 0 ? 0 : 2;
    }

    if (logPath.empty())
        debugLog().useStream(nullptr);
    else if (!debugLog().openFile(logPath))
        return 2;
    std::optional<monkey::Fault> fault;
    std::uint64_t current = 0;
    auto watch = debugLog().addObserver([&](std::string_view line) {
        if (!fault && isFaultLine(line)) fault = monkey::Fault{current, std::string(line)};
    });
    fw::GameError::setTerminator([](int) { throw FatalEnd{}; });
    randomSource().seed(seed);

    app::HeadlessOptions options;
    options.assetsDir = assetsDir;
    VirtualClock clock(options.fps);
    Runtime runtime(clock, RuntimeConfig{options.stageWidth, options.stageHeight, options.fps});
    app::installHeadlessServices(runtime, options);
    // The headless sound stand-in records every call for scripts to check; a long run keeps none, so
    // that its memory shows only what the game itself holds.
    installSoundSystem(runtime,
                       std::make_shared<SilentSoundSystem>(assetsDir, SilentSoundSystem::Recording::Off));
    app::GameContent content = app::loadGameContent(assetsDir, runtime.stage(), std::cerr);
    if (!content.root) return 2;

    monkey::Monkey monkey(runtime, clock, *content.root, seed);
    const auto started = std::chrono::steady_clock::now();
    try {
        while (!fault && monkey.events() < events) {
            current = monkey.events() + 1;
            monkey.step();
            if (runtime.application().exitRequested())
                fault = monkey::Fault{current, "the game asked to exit with code " +
                                                   std::to_string(runtime.application().exitCode())};
            if (reportEvery && current % reportEvery == 0) std::cerr << "monkey: " << current << " events\n";
        }
    } catch (const FatalEnd&) {
        if (!fault) fault = monkey::Fault{current, "a fatal framework error"};
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    debugLog().removeObserver(watch);

    std::cout << "monkey: seed " << seed << ": " << monkey.events() << " events, " << runtime.ticks()
              << " frames in " << seconds << " s; screens:";
    for (const auto& [label, count] : monkey.screens())
        std::cout << " " << (label.empty() ? "(none)" : label) << " " << count;
    std::cout << "\n";
    if (fault) {
        std::cout << "monkey: FAULT at event " << fault->event << " (replay: --seed " << seed << " --events "
                  << fault->event << "): " << fault->what << "\n";
        return 1;
    }
    for (const std::string& label : requiredScreens) {
        if (!monkey.screens().count(label)) {
            std::cout << "monkey: the run never reached \"" << label << "\"\n";
            return 1;
        }
    }
    return 0;
}
