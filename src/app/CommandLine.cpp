/*
 * Reads the command line with CLI11, checks which options may go together, and runs one of two
 * hosts with the result. Each option writes into a local variable, and those locals are then
 * copied into DesktopOptions or HeadlessOptions. Some option pointers are kept as well, because
 * their counts tell a value that was given from a default. Rules that hold for both hosts are
 * checked first, then those of the chosen host, and each broken rule prints one line and gives 2.
 * The host's own exit code is passed on otherwise.
 */
#include "app/CommandLine.h"

#include "app/AssetFolder.h"
#include "app/GameFactory.h"
#include "app/HeadlessHost.h"
#include "app/Version.h"
#include "app/desktop/DesktopHost.h"

#include <CLI/CLI.hpp>

namespace tav::app {

int runCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App cli{"Tavirelle, a makeover game", "tavirelle"};
    cli.set_version_flag("--version", versionText());
    // One line that names the program and, through CLI11's text, the option at fault.
    cli.failure_message([](const CLI::App*, const CLI::Error& e) {
        return "tavirelle: " + std::string(e.what()) + " (see tavirelle --help)\n";
    });

    bool headless = false;
    std::string scriptPath, shotsDir, logPath, saveDir, recordPath;
    // Set before the options are declared, so capture_default_str can show the folder in the help
    // text.
    std::string assetsDir = defaultAssetsDir();
    std::uint64_t seed = 0;
    int fps = 30;
    double scale = 1;
    bool fullscreen = false, mute = false, keepAspect = false, preloader = false;

    cli.add_flag("--headless", headless, "Run without a window, driven by an input script");
    // The options hold references to the locals above, so those must stay in scope until parse has
    // run.
    auto* scriptOption =
        cli.add_option("--script", scriptPath,
                       "Input script to play (headless, or watched in the window at real speed)")
            ->type_name("FILE");
    auto* shotsOption =
        cli.add_option(
               "--shots", shotsDir,
               "Folder for the script's shots (default: the script's folder headless, none in the window)")
            ->type_name("DIR");
    // The pointer is kept because 0 is both the default and a seed one may ask for; only the count
    // tells them apart.
    auto* seedOption = cli.add_option("--seed", seed,
                                      "Seed of the random source (default: a script's seed line, else 0, "
                                      "when one plays; the time otherwise)")
                           ->type_name("N");
    cli.add_option("--log", logPath,
                   "Write the debug log to FILE, or to stderr with -; default: stderr when headless, "
                   "the state folder's tavirelle.log in the window")
        ->type_name("FILE");
    cli.add_option("--assets", assetsDir, "Asset folder holding clips/ and sounds/")
        ->type_name("DIR")
        ->capture_default_str();
    cli.add_option("--fps", fps, "Frames per second")
        ->type_name("N")
        ->check(CLI::Range(1, 1000))
        ->capture_default_str();
    auto* fullscreenOption = cli.add_flag("--fullscreen", fullscreen, "Fill the screen with the window");
    auto* scaleOption =
        cli.add_option("--scale", scale, "Window size as a multiple of the stage size (800 x 600)")
            ->type_name("F")
            ->check(CLI::Range(0.1, 10.0))
            ->capture_default_str();
    auto* keepAspectOption = cli.add_flag("--keep-aspect", keepAspect,
                                          "Letterbox the stage instead of stretching it to the window");
    auto* recordOption =
        cli.add_option("--record", recordPath, "Write the window's input to FILE as an input script")
            ->type_name("FILE");
    cli.add_flag("--mute", mute, "Play no sound (no audio device is opened)");
    cli.add_option("--save-dir", saveDir, "Folder where saved pictures go")->type_name("DIR");
    std::string adsName;
    AdOptions ads;
    cli.add_option(
           "--ads", adsName,
           "Ad networks: none, house or script (default: house in the window, none headless, recording or "
           "watching a script)")
        ->type_name("none|house|script")
        ->check(CLI::IsMember({"none", "house", "script"}));
    // The lower bound allows 0, and the upper one is a day: installAds turns it into at most
    // 86400000 ms.
    cli.add_option("--ad-cap", ads.capSeconds, "At most one full-screen house ad per this many seconds")
        ->type_name("SECONDS")
        ->check(CLI::Range(0.0, 86400.0))
        ->capture_default_str();
    cli.add_option("--ad-settings-url", ads.settingsUrl, "Fetch the ad settings from this address instead")
        ->type_name("URL");
    cli.add_flag("--preloader", preloader, "Show the preloader section over the game as it starts");
    std::string rootSymbol = DEFAULT_ROOT_SYMBOL;
    cli.add_option("--root", rootSymbol,
                   "Library symbol to make the root from (the framework tour: --assets examples/tour --root "
                   "TourRoot)")
        ->type_name("SYMBOL")
        ->capture_default_str();

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help and version requests also arrive as a ParseError, with code 0, and CLI11 prints
        // them to out. Every other code becomes 2: --fps 0, for example, fails its range check,
        // prints one line to err and gives 2.
        int code = cli.exit(e, out, err);
        return code == 0 ? 0 : 2;
    }

    // Checked before the hosts part, so it holds for both. Shots are taken by a script, so a
    // folder alone would have no effect.
    if (shotsOption->count() > 0 && scriptOption->count() == 0) {
        err << "tavirelle: --shots needs --script FILE\n";
        return 2;
    }
    const auto chosenAds = parseAdNetworkKind(adsName);

    if (!headless) {
        // Only the window needs this test, since a headless run refuses --record altogether.
        if (recordOption->count() > 0 && scriptOption->count() > 0) {
            err << "tavirelle: --record writes the input of a game played by hand; drop it or --script\n";
            return 2;
        }
        DesktopOptions options;
        options.scriptPath = scriptPath;
        options.shotsDir = shotsDir;
        options.recordPath = recordPath;
        options.keepAspect = keepAspect;
        options.assetsDir = assetsDir;
        options.logPath = logPath;
        options.saveDir = saveDir;
        // Left empty when --seed is absent, so the host can choose the default itself. An explicit
        // --seed 0 is passed on as a seed.
        if (seedOption->count() > 0) options.seed = seed;
        options.fps = fps;
        options.scale = scale;
        options.fullscreen = fullscreen;
        options.mute = mute;
        // Copies the cap and the settings address; the kind in this struct was never set from the
        // command line and is filled in below.
        options.ads = ads;
        // A recording and a watched script are of the game alone, as headless runs are, unless --ads says
        // otherwise: a house ad taking a press would make a replay without it go another way.
        const bool scripted = recordOption->count() > 0 || scriptOption->count() > 0;
        // With no --ads, a plain window run gets the house network, and one with --record or
        // --script gets none. A kind given with --ads wins in either case.
        options.ads.kind = chosenAds.value_or(scripted ? AdNetworkKind::None : AdNetworkKind::House);
        options.preloader = preloader;
        options.rootSymbol = rootSymbol;
        return DesktopHost(std::move(options), err).run();
    }

    // These options would do nothing without a window, so they are refused and not silently
    // ignored. The first one found in this order is named in the message, and the run ends there.
    for (const CLI::Option* windowOnly : {fullscreenOption, scaleOption, keepAspectOption, recordOption}) {
        if (windowOnly->count() == 0) continue;
        err << "tavirelle: " << windowOnly->get_name() << " is for the window; drop it or --headless\n";
        return 2;
    }
    // Tests the path and not the count, so an empty file name is refused as well.
    if (scriptPath.empty()) {
        err << "tavirelle: --headless needs --script FILE\n";
        return 2;
    }
    // A headless run is always silent; --mute changes nothing there.
    HeadlessOptions options;
    options.scriptPath = scriptPath;
    options.shotsDir = shotsDir;
    options.logPath = logPath;
    options.assetsDir = assetsDir;
    options.saveDir = saveDir;
    options.fps = fps;
    options.preloader = preloader;
    options.rootSymbol = rootSymbol;
    // As in the window, an absent seed stays empty; the headless host then takes the script's
    // seed, or 0.
    if (seedOption->count() > 0) options.seed = seed;
    options.ads = ads;
    // Headless runs have no house default, so a script meets no ads unless --ads asks for them.
    options.ads.kind = chosenAds.value_or(AdNetworkKind::None);
    return HeadlessHost(std::move(options), err).run();
}

} // namespace tav::app
