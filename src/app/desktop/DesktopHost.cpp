#include "app/desktop/DesktopHost.h"

#include "app/AssetFolder.h"
#include "app/GameFactory.h"
#include "app/LogDestination.h"
#include "app/ScriptFile.h"
#include "app/ScriptRunner.h"
#include "app/desktop/AdLayerView.h"
#include "app/desktop/DesktopServices.h"
#include "app/desktop/DesktopWindow.h"
#include "app/desktop/EventTranslator.h"
#include "app/desktop/FramePacer.h"
#include "app/desktop/InputRecorder.h"
#include "platform/Runtime.h"
#include "platform/ads/house/HouseAdNetwork.h"
#include "platform/core/Random.h"
#include "platform/display/DisplayObject.h"
#include "platform/io/DebugLog.h"
#include "platform/io/Png.h"
#include "platform/media/SoundSystem.h"
#include "platform/render/StageRenderer.h"
#include "platform/time/Clock.h"

#include <SDL.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>
#include <thread>

namespace tav::app {

namespace {

constexpr int EXIT_CANNOT_RUN = 2; // no window, no content to show in it, or a script or record file at fault

std::int64_t steadyUs() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// Left to itself, SDL falls back to video drivers that show nothing (offscreen, dummy) when no display
/// works, and the game would run unseen. Those count only when named in SDL_VIDEODRIVER. Wayland is tried
/// only with WAYLAND_DISPLAY set, so that a machine without it gets no extra line from its library.
void chooseVideoDrivers() {
    if (const char* asked = SDL_getenv("SDL_VIDEODRIVER"); asked && *asked) return;
    std::string list;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string name = SDL_GetVideoDriver(i);
        if (name == "offscreen" || name == "dummy" || name == "evdev") continue;
        if (name == "wayland" && !SDL_getenv("WAYLAND_DISPLAY")) continue;
        list += (list.empty() ? "" : ",") + name;
    }
    if (!list.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, list.c_str());
}

/// SDL video for the life of the object.
class VideoSession {
  public:
    VideoSession() {
        chooseVideoDrivers();
        _ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    ~VideoSession() {
        if (_ok) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    bool ok() const { return _ok; }

  private:
    bool _ok = false;
};

bool openRecordFile(const std::string& path, std::ofstream& file, std::ostream& messages) {
    errno = 0;
    file.open(path, std::ios::out | std::ios::trunc);
    if (file) return true;
    messages << "tavirelle: --record: cannot write \"" << path
             << "\": " << (errno ? std::strerror(errno) : "unknown error") << "\n";
    return false;
}

/// The command line's seed; else, when a script plays, its own or 0, as headless, so that it plays out
/// the same way; else the time of day.
std::uint64_t runSeed(const DesktopOptions& options, const std::optional<ParsedScript>& script) {
    if (options.seed) return *options.seed;
    if (script) return script->seed.value_or(0);
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

} // namespace

std::string noDisplayMessage(const std::string& reason) {
    return "tavirelle: no display available (SDL: " + reason + "); run with --headless --script FILE";
}

DesktopHost::DesktopHost(DesktopOptions options, std::ostream& messages)
    : _options(std::move(options)), _messages(messages) {
    if (_options.assetsDir.empty()) _options.assetsDir = defaultAssetsDir();
}

int DesktopHost::run() {
    // A script or a record file at fault is said before any window opens.
    std::optional<ParsedScript> script;
    if (!_options.scriptPath.empty()) {
        script = readInputScript(_options.scriptPath, _messages);
        if (!script) return EXIT_CANNOT_RUN;
    }
    std::ofstream recording;
    if (!_options.recordPath.empty() && !openRecordFile(_options.recordPath, recording, _messages))
        return EXIT_CANNOT_RUN;

    // On a phone the back key would otherwise leave the app without the game seeing it.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    VideoSession video;
    if (!video.ok()) {
        _messages << noDisplayMessage(SDL_GetError()) << "\n";
        return EXIT_CANNOT_RUN;
    }
    const double scale = _options.scale > 0 ? _options.scale : 1;
    // House ads keep a strip of the window for their banner.
    const double stripHeight =
        _options.ads.kind == AdNetworkKind::House ? house::HouseAdNetwork::BANNER_HEIGHT : 0;
    DesktopWindow window;
    std::string windowError;
    if (!window.open("Tavirelle", static_cast<int>(std::lround(_options.stageWidth * scale)),
                     static_cast<int>(std::lround((_options.stageHeight + stripHeight) * scale)),
                     _options.fullscreen, windowError)) {
        _messages << noDisplayMessage(windowError) << "\n";
        return EXIT_CANNOT_RUN;
    }

    directDebugLog(_options.logPath, LogDefault::StateFolder);
    const std::string iconFile = _options.assetsDir + "/icon.png";
    if (std::optional<BitmapData> icon = readPng(iconFile))
        window.setIcon(*icon);
    else
        trace("desktop: no window icon in " + iconFile + "; the window shows the system's");
    const std::uint64_t seed = runSeed(_options, script);
    randomSource().seed(seed);

    // A watched script and a recorded game run on frame time, as headless runs do: each frame moves the
    // clock on by exactly one frame, so what happens on a frame never depends on how long drawing took.
    SystemClock realTime;
    VirtualClock frameTime(_options.fps);
    const bool onFrameTime = script || recording.is_open();
    Clock& clock = onFrameTime ? static_cast<Clock&>(frameTime) : realTime;
    Runtime runtime(clock, RuntimeConfig{_options.stageWidth, _options.stageHeight, _options.fps});
    installDesktopServices(runtime, _options);
    const auto houseAds = installAds(runtime, _options.ads);
    // A script's checks see the lines and sounds from the start, the making of the content included.
    std::optional<LogRecorder> logLines;
    if (script) {
        logLines.emplace();
        runtime.services().sound->keepStartedNames();
    }

    const GameContent content =
        loadGameContent(_options.assetsDir, runtime.stage(), _messages,
                        _options.preloader ? Opening::Preloader : Opening::Title, _options.rootSymbol);
    if (!content.root) return EXIT_CANNOT_RUN;
    std::optional<InputRecorder> recorder;
    if (recording.is_open()) recorder.emplace(recording, seed, _options.fps);

    const AspectMode aspect = _options.keepAspect ? AspectMode::Letterbox : AspectMode::Stretch;
    const ViewSize stageSize{_options.stageWidth, _options.stageHeight};
    // The screen is the stage, and with house ads the strip kept for their banner. It fills the window
    // (stretched, or letterboxed whole, strip included); the pointer and the picture both follow it.
    std::unique_ptr<AdLayerView> ads =
        houseAds ? std::make_unique<AdLayerView>(houseAds, stageSize) : nullptr;
    const ViewSize screenSize = ads ? ads->screen() : stageSize;
    int windowW = 0, windowH = 0;
    window.windowSize(windowW, windowH);
    EventTranslator translator(screenSize, {static_cast<double>(windowW), static_cast<double>(windowH)},
                               aspect);
    PixelRect screen; // the screen's area in the window's pixels
    // The pixels the stage is drawn into: the screen, less the ad strip.
    const auto stagePixels = [&] { return ads ? ads->layout(screen).stage : screen; };
    StageRenderer renderer(_options.stageWidth, _options.stageHeight, 1, 1);
    WindowLayers shown; // what the window shows, and what of it changed since the last present
    const auto layOut = [&] {
        int pixelW = 0, pixelH = 0;
        window.pixelSize(pixelW, pixelH);
        const StageArea area =
            stageArea({static_cast<double>(pixelW), static_cast<double>(pixelH)}, screenSize, aspect);
        screen = {static_cast<int>(std::lround(area.x)), static_cast<int>(std::lround(area.y)),
                  static_cast<int>(std::lround(area.width)), static_cast<int>(std::lround(area.height))};
        renderer.resize(stagePixels().width, stagePixels().height);
        renderer.invalidateAll();
        shown.resize(pixelW, pixelH);
        shown.changedAll();
    };
    layOut();
    auto draw = [&](Stage& stage) {
        const PixelRect area = stagePixels();
        for (const PixelRect& r : renderer.render(stage))
            shown.changed(intersect(offset(r, area.x, area.y), area));
    };
    runtime.setRenderer(draw);
    // The stage's frame in its area, and the ads over it; the strip may move to the other edge and an ad
    // come or go on any frame, which makes their areas due.
    const auto present = [&] {
        if (ads) ads->render(screen, shown);
        std::vector<WindowLayer> layers{{stagePixels(), &renderer.frame()}};
        if (ads) ads->addLayers(layers);
        shown.setLayers(std::move(layers));
        if (window.presentDue(shown)) window.present(shown);
    };

    // The first frame goes on screen before the first tick, whose timers start the music and so open the
    // audio device: the window shows the game at once, and what that frame does not need comes after it.
    draw(runtime.stage());
    present();
    if (_options.firstFrameShown) _options.firstFrameShown();

    // Takes the window's events; false when the window was closed. The player's input goes to the game
    // (through the recorder when recording) only while no script plays.
    enum class PlayerInput { Play, Ignore };
    const auto pollWindow = [&](PlayerInput player) {
        SDL_Event event;
        bool resized = false;
        while (SDL_PollEvent(&event)) {
            HostAction action = translator.translate(event);
            switch (action.kind) {
            case HostAction::Kind::Quit:
                return false;
            case HostAction::Kind::Input:
                if (player == PlayerInput::Ignore) break;
                if (ads && ads->takePointer(action.input)) break; // the banner's, not the game's
                if (!recorder) {
                    runtime.queueInput(action.input);
                    break;
                }
                for (const InputEvent& in : recorder->record(action.input))
                    runtime.queueInput(in);
                break;
            case HostAction::Kind::Resized:
                resized = true;
                break;
            case HostAction::Kind::Redraw:
                window.exposed();
                break;
            case HostAction::Kind::None:
                break;
            }
        }
        if (resized) layOut();
        return true;
    };

    FramePacer pacer(_options.fps, steadyUs());
    std::uint64_t frames = 0;
    // After a tick: show the frame and let a test look at it.
    const auto showFrame = [&] {
        ++frames;
        if (recorder) recorder->frameDone();
        present();
        const std::optional<bool> overAd = ads ? ads->handCursor() : std::nullopt;
        window.setHandCursor(overAd.value_or(runtime.stage().wantsHandCursor()));
        if (_options.afterFrame) _options.afterFrame(runtime, frames);
    };
    const auto waitForNextFrame = [&] {
        const std::int64_t now = steadyUs();
        const std::int64_t wait = pacer.frameDone(now) - now;
        if (wait > 0) std::this_thread::sleep_for(std::chrono::microseconds(wait));
    };

    if (script) {
        ScriptRunner runner(runtime, frameTime, content.root, *logLines, _options.scriptPath, _messages);
        if (_options.shotsDir.empty())
            runner.skipShots();
        else
            runner.setShotsFolder(_options.shotsDir);
        bool closed = false;
        runner.setFrameHook([&] {
            showFrame();
            if (runtime.application().exitRequested()) return true; // the runner ends the run with its code
            waitForNextFrame();
            closed = !pollWindow(PlayerInput::Ignore);
            return !closed;
        });
        const int code = runner.run(script->commands);
        if (closed || code != ScriptExit::PASSED) return code;
        // The script has played to its end: the player plays on from there.
    }

    for (;;) {
        if (!pollWindow(PlayerInput::Play)) return 0;
        // Input goes in before the clock moves on, as in headless runs, and an exit it asks for ends the
        // run before another frame.
        runtime.deliverInput();
        if (runtime.application().exitRequested()) return runtime.application().exitCode();
        if (onFrameTime) frameTime.advanceFrame();
        runtime.tick();
        showFrame();
        if (runtime.application().exitRequested()) return runtime.application().exitCode();
        waitForNextFrame();
    }
}

} // namespace tav::app
