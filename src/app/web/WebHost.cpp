/*
 * Runs the game inside a browser page. The start method builds the runtime, its services, the
 * content and the renderer in that order and shows a first picture; after that animationFrame asks
 * the pacer how many ticks are due, runs each as a player's tick or a script's frame, and sends
 * the redrawn rows. Input methods only queue events, which the next player's tick delivers before
 * the game moves on. They drop events before the runtime exists, while a script plays and after
 * the end.
 */
#include "app/web/WebHost.h"

#include "app/AdOptions.h"
#include "app/GameFactory.h"
#include "app/ScriptFile.h"
#include "app/ScriptRunner.h"
#include "app/web/Page.h"
#include "app/web/WebServices.h"
#include "app/web/portable/AnimationFramePacer.h"
#include "app/web/portable/BrowserKeys.h"
#include "app/web/portable/CanvasPoint.h"
#include "app/web/portable/FrameRows.h"
#include "app/web/portable/LineSink.h"
#include "platform/Runtime.h"
#include "platform/core/Random.h"
#include "platform/events/KeyEvent.h"
#include "platform/io/DebugLog.h"
#include "platform/media/SoundSystem.h"
#include "platform/render/StageRenderer.h"
#include "platform/time/Clock.h"

#include <emscripten.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace tav::app::web {

namespace {

constexpr const char* ASSETS_DIR = "/assets"; // where the page's packed files put them
constexpr double STAGE_WIDTH = 800;
constexpr double STAGE_HEIGHT = 600;

// Cuts off the fraction of a microsecond: 16.6667 ms becomes 16666.
std::int64_t toUs(double ms) {
    return static_cast<std::int64_t>(ms * 1000.0);
}

} // namespace

// Members are destroyed from the last to the first, so the runner goes before the content, log
// lines, runtime and clocks it was made with. Keep that order when adding a member.
struct WebHost::Impl {
    // Both sinks copy the line into a string first, because a string_view need not end in a zero
    // and the page's functions take C strings.
    explicit Impl(PageOptions o)
        : options(std::move(o)), frameTime(options.fps),
          logSink([](std::string_view line) { tav_page_log(std::string(line).c_str()); }),
          output([](std::string_view line) { tav_page_output(std::string(line).c_str()); }) {}

    PageOptions options;
    SystemClock realTime;
    VirtualClock frameTime;
    LineSink logSink;
    LineSink output; // a script's lines and the host's own messages
    std::optional<ParsedScript> script;
    std::unique_ptr<Runtime> runtime;
    std::optional<LogRecorder> logLines;
    GameContent content;
    std::unique_ptr<StageRenderer> renderer;
    std::vector<std::uint8_t> rgba;
    std::unique_ptr<ScriptRunner> runner;
    bool scriptPlaying = false;
    std::optional<AnimationFramePacer> pacer;
    bool ended = false;
    bool handCursor = false;

    // Stays true after the script has ended, since the runtime keeps the clock it was given in
    // start.
    bool onFrameTime() const { return script.has_value(); }

    // The page's seed wins over the script's. A script without a seed gets 0, so its runs repeat;
    // only a game without a script is seeded from the time.
    std::uint64_t seed() const {
        if (options.seed) return *options.seed;
        if (script) return script->seed.value_or(0);
        return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    }

    void installServices() {
        makeWebServices(*runtime, WebServicesOptions{ASSETS_DIR, options.mute, {}});
        installAds(*runtime, AdOptions{});
    }

    // The rows the renderer redrew, to the canvas.
    void present() {
        const std::vector<PixelRect>& changed = renderer->render(runtime->stage());
        const BitmapData& frame = renderer->frame();
        for (const RowBand& band : changedRows(changed, frame.height())) {
            // The buffer has the whole frame's layout, so a band is converted and sent from its
            // own place: at 800 pixels a row, a band from row 10 starts at byte 32000.
            copyRowsAsRgba(frame, band, rgba.data());
            tav_page_present(rgba.data() + static_cast<std::size_t>(band.top) * frame.width() * 4,
                             frame.width(), band.top, band.bottom - band.top);
        }
    }

    // The flag is cleared before anything else, so after a passed script the remaining ticks of
    // the same animation frame already belong to the player.
    void endScript(int code) {
        scriptPlaying = false;
        if (code == ScriptExit::PASSED)
            output << "tavirelle: the script " << options.scriptUrl << " played to its end\n";
        else
            output << "tavirelle: the script " << options.scriptUrl << " stopped with exit code " << code
                   << "\n";
        tav_page_script_done(code);
        // A script that failed ends the run, as in the window; one that played to its end hands the game
        // to the player.
        if (code != ScriptExit::PASSED) end(code);
    }

    void end(int code) {
        // Several paths can lead here; the page is told of the end once, with the first code.
        if (ended) return;
        ended = true;
        trace("web: the game has ended with code " + std::to_string(code));
        tav_page_exit(code);
    }

    // One fixed tick, as the player plays.
    void tick() {
        runtime->deliverInput();
        // Input handlers may ask to exit, so this is checked before the clock and the game
        // advance; the check after the tick catches a request made by the tick itself.
        if (runtime->application().exitRequested()) return end(runtime->application().exitCode());
        // Once a script has handed over to the player, this is what moves the virtual clock;
        // without it the game's time would stand still.
        if (onFrameTime()) frameTime.advanceFrame();
        runtime->tick();
        if (runtime->application().exitRequested()) end(runtime->application().exitCode());
    }
};

WebHost::WebHost(PageOptions options) : _impl(std::make_unique<Impl>(std::move(options))) {}
WebHost::~WebHost() = default;

bool WebHost::start() {
    Impl& d = *_impl;
    // Comes first so that lines traced during the rest of the start reach the page.
    debugLog().useStream(&d.logSink);
    if (!d.options.scriptUrl.empty()) {
        if (d.options.scriptFile.empty()) {
            d.output << "tavirelle: the script " << d.options.scriptUrl << " could not be fetched\n";
            tav_page_script_done(ScriptExit::BAD_SCRIPT);
        } else {
            // A script that is missing or cannot be read is reported as done with BAD_SCRIPT, but
            // the start goes on: with no script set, the game runs on real time for the player.
            d.script = readInputScript(d.options.scriptFile, d.output);
            if (!d.script) tav_page_script_done(ScriptExit::BAD_SCRIPT);
        }
    }
    // Needs the script already read, as the seed may come from it, and comes before the content is
    // made, so that random numbers drawn there follow the seed too.
    randomSource().seed(d.seed());
    Clock& clock = d.onFrameTime() ? static_cast<Clock&>(d.frameTime) : d.realTime;
    d.runtime = std::make_unique<Runtime>(clock, RuntimeConfig{STAGE_WIDTH, STAGE_HEIGHT, d.options.fps});
    d.installServices();
    // A script's checks see the lines and sounds from the start, the making of the content included.
    if (d.script) {
        d.logLines.emplace();
        d.runtime->services().sound->keepStartedNames();
    }
    d.content = loadGameContent(ASSETS_DIR, d.runtime->stage(), d.output);
    if (!d.content.root) {
        if (d.script) tav_page_script_done(ScriptExit::BAD_SCRIPT);
        return false;
    }
    d.renderer = std::make_unique<StageRenderer>(STAGE_WIDTH, STAGE_HEIGHT, static_cast<int>(STAGE_WIDTH),
                                                 static_cast<int>(STAGE_HEIGHT));
    // Four bytes a pixel for the whole stage: 800 x 600 x 4 = 1,920,000. It is never resized, so
    // present can hand out pointers into it.
    d.rgba.assign(static_cast<std::size_t>(STAGE_WIDTH * STAGE_HEIGHT * 4), 0);
    // The first frame goes on the canvas before the first tick, as in the window.
    d.present();
    if (d.script) {
        d.runner = std::make_unique<ScriptRunner>(*d.runtime, d.frameTime, d.content.root, *d.logLines,
                                                  d.options.scriptUrl, d.output);
        d.runner->setOutput(d.output);
        d.runner->skipShots();
        d.runner->start(d.script->commands);
        d.scriptPlaying = true;
    }
    tav_page_started();
    return true;
}

bool WebHost::animationFrame(double nowMs) {
    Impl& d = *_impl;
    if (d.ended) return false;
    const double began = emscripten_get_now();
    // Made on the first animation frame rather than in start, so the time spent loading does not
    // count as ticks missed. The first tick is due at this very moment.
    if (!d.pacer) d.pacer.emplace(d.options.fps, toUs(nowMs));
    const int ticks = d.pacer->ticksDue(toUs(nowMs));
    // Both flags are read again for each tick, because a tick or a script frame can end the game
    // or hand it to the player midway.
    for (int i = 0; i < ticks && !d.ended; ++i) {
        if (!d.scriptPlaying) {
            d.tick();
            continue;
        }
        // An empty result means the script has more frames to play; a code means it is over.
        if (std::optional<int> code = d.runner->playFrame()) d.endScript(*code);
    }
    // Animation frames that ran no tick (a display faster than the game) are not the game's frames.
    if (ticks == 0) return !d.ended;
    // Also reached when one of these ticks ended the game, so its last picture still gets to the
    // canvas.
    d.present();
    // The page is told only when the cursor changes, not on each frame.
    if (const bool hand = d.runtime->stage().wantsHandCursor(); hand != d.handCursor) {
        d.handCursor = hand;
        tav_page_hand_cursor(hand ? 1 : 0);
    }
    tav_page_frame_done(static_cast<double>(d.runtime->ticks()), emscripten_get_now() - began);
    return !d.ended;
}

void WebHost::pointer(int kind, double x, double y, double left, double top, double width, double height) {
    Impl& d = *_impl;
    if (!d.runtime || d.scriptPlaying || d.ended) return; // a playing script has the pointer
    using K = InputEvent::Kind;
    const K kinds[] = {K::PointerMove, K::PointerDown, K::PointerUp};
    // The kind is used as an index into the table above, so values outside 0 to 2 must stop here.
    if (kind < 0 || kind > 2) return;
    const Point at = canvasToStage({x, y}, {left, top, width, height}, {STAGE_WIDTH, STAGE_HEIGHT});
    d.runtime->queueInput(InputEvent{kinds[kind], at, 0});
}

void WebHost::key(bool down, const char* key) {
    Impl& d = *_impl;
    if (!d.runtime || d.scriptPlaying || d.ended) return;
    // A string_view cannot be made from a null pointer, hence the empty name in its place. Keys
    // with code 0 are dropped.
    const int code = gameKeyCode(key ? key : "");
    if (code == 0) return;
    d.runtime->queueInput(InputEvent{down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, {}, code});
}

// The browser reports going back as one event with no release, so both halves are queued here;
// otherwise the game would see a press that never ends.
void WebHost::back() {
    Impl& d = *_impl;
    if (!d.runtime || d.scriptPlaying || d.ended) return;
    d.runtime->queueInput(InputEvent{InputEvent::Kind::KeyDown, {}, Keys::BACK});
    d.runtime->queueInput(InputEvent{InputEvent::Kind::KeyUp, {}, Keys::BACK});
}

} // namespace tav::app::web
