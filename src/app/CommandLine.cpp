#include "app/CommandLine.h"

#include "BuildSettings.h"
#include "app/HeadlessHost.h"

#include <CLI/CLI.hpp>

namespace tav::app {

int runCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App cli{"Tavirelle, a makeover game", "tavirelle"};
    cli.set_version_flag("--version", std::string(settings::VERSION));

    bool headless = false;
    HeadlessOptions options;
    options.assetsDir = settings::ASSET_DIR;
    std::uint64_t seed = 0;
    cli.add_flag("--headless", headless, "Run without a window, driven by an input script");
    cli.add_option("--script", options.scriptPath, "Input script to play (with --headless)")
        ->type_name("FILE");
    auto* seedOption =
        cli.add_option("--seed", seed, "Seed of the random source (default 0 when headless)")->type_name("N");
    cli.add_option("--log", options.logPath, "Write the debug log to this file instead of stderr")
        ->type_name("FILE");
    cli.add_option("--shots", options.shotsDir,
                   "Folder for the script's shots (default: the script's folder)")
        ->type_name("DIR");
    cli.add_option("--assets", options.assetsDir, "Asset folder holding clips/")
        ->type_name("DIR")
        ->capture_default_str();
    cli.add_option("--fps", options.fps, "Frames per second of the virtual clock")
        ->type_name("N")
        ->check(CLI::Range(1, 1000))
        ->capture_default_str();

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        int code = cli.exit(e, out, err);
        return code == 0 ? 0 : 2;
    }

    if (!headless) {
        err << NO_WINDOW_MESSAGE << "\n";
        return 2;
    }
    if (options.scriptPath.empty()) {
        err << "tavirelle: --headless needs --script FILE\n";
        return 2;
    }
    if (seedOption->count() > 0) options.seed = seed;
    return HeadlessHost(std::move(options), err).run();
}

} // namespace tav::app
