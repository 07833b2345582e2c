// The desktop game's start: from making the host to its first frame on screen (video, the window, the
// clip library, the root, the first frame drawn and shown), reported as `first_frame_ms`; the benchmark's
// own time runs on to the end of the first tick. One start per process: a cold start is the figure that
// counts (and SDL's X11 video does not always open again in the same process), so run one of the two per
// process with --benchmark_filter: /0 without ads, /1 with the house ads' strip, as the game starts.
// Needs a display; without one it is skipped.
#include "app/desktop/DesktopHost.h"
#include "platform/Runtime.h"

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <sstream>

namespace tav {
namespace {

void BM_DesktopStartToFirstFrame(benchmark::State& state) {
    double firstFrameMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        app::DesktopOptions options;
        options.firstFrameShown = [&] {
            firstFrameMs +=
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        };
        if (state.range(0) == 1) options.ads.kind = AdNetworkKind::House;
        options.mute = true; // the audio device is opened after the first frame anyway; keep the bench quiet
        options.afterFrame = [](Runtime& runtime, std::uint64_t) { runtime.application().exit(0); };
        std::ostringstream messages;
        app::DesktopHost host(options, messages);
        if (host.run() != 0) {
            state.SkipWithError(("no window: " + messages.str()).c_str());
            return;
        }
    }
    state.counters["first_frame_ms"] = firstFrameMs / static_cast<double>(state.iterations());
    SDL_Quit();
}
BENCHMARK(BM_DesktopStartToFirstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace tav
