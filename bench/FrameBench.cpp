// The cost of the engine's per-frame dispatch, beside a plain loop of virtual calls over the same
// components: the dispatch should stay within a small factor of the loop.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"

namespace {

constexpr int kComponents = 10000;

class Spinner final : public engine::Component {
public:
    void OnUpdate() override { benchmark::DoNotOptimize(++_turns); }

private:
    long _turns = 0;
};

struct Scene {
    engine::Engine engine;
    std::vector<engine::Component*> components;

    Scene() {
        for (int i = 0; i < kComponents; ++i) {
            components.push_back(&engine.GetWorld().CreateObject("spinner").AddComponent<Spinner>());
        }
        engine.Frame(1.0f / 60.0f);  // starts
    }
};

void EachFrameDispatch(benchmark::State& state) {
    Scene scene;
    for (auto _ : state)
        scene.engine.GetWorld().DispatchUpdate();
    state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(EachFrameDispatch);

void PlainVirtualLoop(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        for (engine::Component* component : scene.components)
            component->OnUpdate();
    }
    state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(PlainVirtualLoop);

void WholeFrame(benchmark::State& state) {
    Scene scene;
    for (auto _ : state)
        scene.engine.Frame(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(WholeFrame);

}  // namespace
