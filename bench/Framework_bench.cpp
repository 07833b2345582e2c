// Costs of the framework's hot paths: raising a callback type, and entities going through their
// lifecycle on a real stage.
#include "framework/callback/CallBackManager.h"
#include "framework/entity/Entity.h"
#include "platform/Runtime.h"
#include "platform/time/Clock.h"

#include <benchmark/benchmark.h>

namespace tav::fw {
namespace {

// One type with 10 callbacks, raised with two arguments (the component and a value), as a button
// raises its click callbacks.
void BM_Framework_CallBackCall10(benchmark::State& state) {
    CallBackManager cm("CB_TYPE_CLICK");
    int calls = 0;
    for (int i = 0; i < 10; ++i)
        cm.addCB("CB_TYPE_CLICK", Function::make([&calls](Args) { ++calls; }));
    const Value source("item");
    for (auto _ : state) {
        bool result = cm.call("CB_TYPE_CLICK", source, 1);
        benchmark::DoNotOptimize(result);
    }
    benchmark::DoNotOptimize(calls);
    state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_Framework_CallBackCall10);

// 1,000 entities made in code, put on the stage, created at the next frame and destroyed when their
// holder leaves the stage; then dropped.
void BM_Framework_Entities1000CreateDestroy(benchmark::State& state) {
    VirtualClock clock(30);
    Runtime runtime(clock);
    int created = 0;
    for (auto _ : state) {
        auto holder = std::make_shared<Clip>();
        runtime.stage().addChild(holder);
        for (int i = 0; i < 1000; ++i)
            holder->addChild(Entity::make<Entity>());
        clock.advanceFrame();
        runtime.tick();
        created += static_cast<Entity*>(holder->getChildAt(999))->created() ? 1 : 0;
        runtime.stage().removeChild(holder.get());
    }
    if (created != static_cast<int>(state.iterations())) state.SkipWithError("entities were not created");
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Framework_Entities1000CreateDestroy)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tav::fw
