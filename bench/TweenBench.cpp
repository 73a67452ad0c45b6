// The cost of advancing float tweens by one frame, beside a plain loop that eases and writes the same
// values through the same kind of setter: the tween phase should stay within a small factor of it.
// The allocation counter should read 0: advancing a tween allocates nothing.
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"

namespace {

namespace tween = engine::tween;

constexpr int kTweens = 10000;
constexpr float kFrame = 1.0f / 60.0f;

struct Scene {
    engine::Engine engine;
    tween::TweenModule tweens{engine};
    std::vector<float> values = std::vector<float>(kTweens, 0.0f);

    Scene() {
        for (float& value : values) {
            // Endless yoyo loops: the tweens never finish however long the benchmark runs.
            tween::To([&value] { return value; }, [&value](float next) { value = next; }, 1.0f, 2.0f)
                .SetLoops(-1, tween::LoopType::Yoyo);
        }
        engine.Frame(kFrame);  // past the frame they were started in
    }
};

void TweenPhase(benchmark::State& state) {
    Scene scene;
    const long before = bench::allocations.load();
    for (auto _ : state) {
        scene.tweens.OnTweens();
        benchmark::DoNotOptimize(scene.values.data());
    }
    state.counters["allocs/frame"] =
        static_cast<double>(bench::allocations.load() - before) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(TweenPhase);

// The floor: the same easing and the same setter calls, without timing, loops or bindings.
void PlainEasedLoop(benchmark::State& state) {
    std::vector<float> values(kTweens, 0.0f);
    std::vector<std::function<void(float)>> setters;
    for (float& value : values)
        setters.emplace_back([&value](float next) { value = next; });
    std::vector<double> elapsed(kTweens, 0.0);
    for (auto _ : state) {
        for (int i = 0; i < kTweens; ++i) {
            elapsed[i] += kFrame;
            const float t = static_cast<float>(elapsed[i] / 2.0);
            setters[i](tween::Evaluate(tween::kDefaultEase, t - static_cast<float>(static_cast<int>(t))));
        }
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(PlainEasedLoop);

void WholeFrame(benchmark::State& state) {
    Scene scene;
    for (auto _ : state)
        scene.engine.Frame(kFrame);
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(WholeFrame);

}  // namespace
