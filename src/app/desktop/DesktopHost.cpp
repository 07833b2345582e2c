#include "app/desktop/DesktopHost.h"

#include "BuildSettings.h"
#include "app/GameFactory.h"
#include "app/desktop/AdLayerView.h"
#include "app/desktop/DesktopServices.h"
#include "app/desktop/DesktopWindow.h"
#include "app/desktop/EventTranslator.h"
#include "app/desktop/FramePacer.h"
#include "platform/Runtime.h"
#include "platform/ads/house/HouseAdNetwork.h"
#include "platform/core/Random.h"
#include "platform/display/DisplayObject.h"
#include "platform/io/DebugLog.h"
#include "platform/render/StageRenderer.h"
#include "platform/time/Clock.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <thread>

namespace tav::app {

namespace {

constexpr int EXIT_CANNOT_RUN = 2; // no window, or no content to show in it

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

} // namespace

std::string noDisplayMessage(const std::string& reason) {
    return "tavirelle: no display available (SDL: " + reason + "); run with --headless --script FILE";
}

DesktopHost::DesktopHost(DesktopOptions options, std::ostream& messages)
    : _options(std::move(options)), _messages(messages) {
    if (_options.assetsDir.empty()) _options.assetsDir = settings::ASSET_DIR;
}

int DesktopHost::run() {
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

    if (!_options.logPath.empty()) (void)debugLog().openFile(_options.logPath);
    randomSource().seed(_options.seed.value_or(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())));

    SystemClock clock;
    Runtime runtime(clock, RuntimeConfig{_options.stageWidth, _options.stageHeight, _options.fps});
    installDesktopServices(runtime, _options);
    const auto houseAds = installAds(runtime, _options.ads);

    const GameContent content = loadGameContent(_options.assetsDir, runtime.stage(), _messages);
    if (!content.root) return EXIT_CANNOT_RUN;

    int windowW = 0, windowH = 0, pixelW = 0, pixelH = 0;
    window.windowSize(windowW, windowH);
    window.pixelSize(pixelW, pixelH);
    const ViewSize stageSize{_options.stageWidth, _options.stageHeight};
    std::unique_ptr<AdLayerView> ads =
        houseAds ? std::make_unique<AdLayerView>(houseAds, stageSize) : nullptr;
    // The pixels the stage is drawn into: the window, less the ad strip.
    auto stageArea = [&] {
        return ads ? ads->layout(pixelW, pixelH).stage : PixelRect{0, 0, pixelW, pixelH};
    };
    EventTranslator translator(ads ? ads->screen() : stageSize,
                               {static_cast<double>(windowW), static_cast<double>(windowH)});
    StageRenderer renderer(_options.stageWidth, _options.stageHeight, stageArea().width, stageArea().height);
    if (ads) {
        window.setFrameArea(stageArea());
        window.setOverlay([&](SDL_Renderer* sdl) { ads->draw(sdl); });
    }
    bool presentDue = true;
    runtime.setRenderer([&](Stage& stage) {
        const std::vector<PixelRect>& changed = renderer.render(stage);
        if (changed.empty()) return; // nothing to upload, and the shown frame is still right
        window.upload(renderer.frame(), changed);
        presentDue = true;
    });

    FramePacer pacer(_options.fps, steadyUs());
    std::uint64_t frames = 0;
    for (;;) {
        SDL_Event event;
        bool resized = false;
        while (SDL_PollEvent(&event)) {
            HostAction action = translator.translate(event);
            switch (action.kind) {
            case HostAction::Kind::Quit:
                return 0;
            case HostAction::Kind::Input:
                if (!ads || !ads->takePointer(action.input)) runtime.queueInput(action.input);
                break;
            case HostAction::Kind::Resized:
                resized = true;
                break;
            case HostAction::Kind::Redraw:
                presentDue = true;
                break;
            case HostAction::Kind::None:
                break;
            }
        }
        if (resized) {
            window.pixelSize(pixelW, pixelH);
            renderer.resize(stageArea().width, stageArea().height);
            renderer.invalidateAll();
            if (ads) window.setFrameArea(stageArea());
        }

        runtime.tick();
        ++frames;
        if (ads && ads->render(pixelW, pixelH)) {
            window.setFrameArea(stageArea()); // the strip may have moved to the other edge
            presentDue = true;
        }
        const std::optional<bool> overAd = ads ? ads->handCursor() : std::nullopt;
        window.setHandCursor(overAd.value_or(runtime.stage().wantsHandCursor()));
        if (presentDue) {
            window.present();
            presentDue = false;
        }
        if (_options.afterFrame) _options.afterFrame(runtime, frames);
        if (runtime.application().exitRequested()) return runtime.application().exitCode();

        const std::int64_t now = steadyUs();
        const std::int64_t wait = pacer.frameDone(now) - now;
        if (wait > 0) std::this_thread::sleep_for(std::chrono::microseconds(wait));
    }
}

} // namespace tav::app
