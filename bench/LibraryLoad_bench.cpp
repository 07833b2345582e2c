// Loading clip library text: the time per symbol must stay flat as files grow (duplicate keys, the
// frame-1 checks and the object bounds are all linear), so N symbols cost N times one.
#include "platform/timeline/ClipLibrary.h"

#include <benchmark/benchmark.h>

#include <string>

namespace tav {
namespace {

/// N symbols, each placing the next one on frame 1 beside a small drawing, in chains of 90 (under the
/// nesting bound).
std::string chainLibrary(int n) {
    std::string text = R"({"library": 1, "symbols": {)";
    for (int i = 0; i < n; ++i) {
        bool placesNext = i + 1 < n && i % 90 != 89;
        std::string next =
            placesNext ? R"({"symbol": "S)" + std::to_string(i + 1) + R"(", "name": "s"}, )" : "";
        text += std::string(i ? ", " : "") + "\"S" + std::to_string(i) +
                R"(": {"layers": [{"keys": [{"frame": 1, "elements": [)" + next +
                R"({"shape": [{"path": "M0 0 H10 V10 Z", "fill": "#f80"}], "x": 1}]}]}]})";
    }
    return text + "}}";
}

void BM_LoadLibrarySymbols(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::string text = chainLibrary(n);
    for (auto _ : state) {
        auto lib = ClipLibrary::make();
        auto result = lib->loadText(text, "bench.json");
        if (!result.ok()) state.SkipWithError(result.error.c_str());
        benchmark::DoNotOptimize(lib);
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_LoadLibrarySymbols)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tav
