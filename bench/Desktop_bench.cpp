// The desktop game's start: from making the host to its first ticked frame on screen (window, clip
// library, the root, the first frames drawn and shown). Needs a display; without one it is skipped.
#include "app/desktop/DesktopHost.h"
#include "platform/Runtime.h"

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <sstream>

namespace tav {
namespace {

void BM_DesktopStartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        app::DesktopOptions options;
        options.mute = true; // the audio device is opened after the first frame anyway; keep the bench quiet
        options.afterFrame = [](Runtime& runtime, std::uint64_t) { runtime.application().exit(0); };
        std::ostringstream messages;
        app::DesktopHost host(options, messages);
        if (host.run() != 0) {
            state.SkipWithError(("no window: " + messages.str()).c_str());
            return;
        }
    }
    SDL_Quit();
}
BENCHMARK(BM_DesktopStartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
} // namespace tav
