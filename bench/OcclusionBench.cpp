// What occlusion culling adds to working out a frame: a house of 12 rooms in a row, 25 renderers in
// each, doorways between them, one camera in the first room. Built with no areas (nothing to cull),
// with areas and every door shut (the per-renderer test runs), and with every door open (the test
// runs and hides nothing). Release build: about 54, 52 and 57 us, so the test costs about what the
// hidden renderers' own work saves on the CPU, and spares the backend their draws.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OcclusionArea.h"
#include "engine/render/OcclusionPortal.h"

namespace {

namespace render = engine::render;

constexpr int kRooms = 12;
constexpr int kRenderersPerRoom = 25;

struct House {
    engine::Engine engine;
    render::RenderSettings settings;
    render::RenderPipelineSettings pipeline;
    render::FrameState frame;

    House(bool areas, bool open) {
        engine::World& world = engine.GetWorld();
        auto& camera = world.CreateObject("Camera").AddComponent<render::Camera>();
        camera.GetTransform().SetPosition({0, 1, -2});
        camera.farClipPlane = 1000.0f;
        for (int room = 0; room < kRooms; ++room) {
            const float z = -10.0f * static_cast<float>(room) - 5.0f;
            for (int index = 0; index < kRenderersPerRoom; ++index) {
                engine::GameObject& object = world.CreateObject("Prop");
                object.GetTransform().SetPosition(
                    {static_cast<float>(index % 5) - 2.0f, 0.5f, z + static_cast<float>(index / 5) - 2.0f});
                object.AddComponent<render::MeshRenderer>();
            }
            if (!areas)
                continue;
            engine::GameObject& area = world.CreateObject("Room" + std::to_string(room));
            area.GetTransform().SetPosition({0, 1.5f, z});
            area.AddComponent<render::OcclusionArea>().size = {10, 3, 10};
            engine::GameObject& door = world.CreateObject("Door");
            door.GetTransform().SetPosition({0, 1, z - 5.0f});
            auto& portal = door.AddComponent<render::OcclusionPortal>();
            portal.size = {1, 2, 1};
            portal.SetOpen(open);
        }
        engine.Frame(1.0f / 60.0f);
    }
};

void BuildFrame(benchmark::State& state) {
    House house(state.range(0) != 0, state.range(1) != 0);
    const render::FrameInputs inputs{
        house.engine.GetWorld(), house.settings, house.pipeline, render::ProfileForLevel(1), {1280, 720}};
    for (auto _ : state) {
        render::BuildFrame(inputs, house.frame);
        benchmark::DoNotOptimize(house.frame.cameras.data());
    }
    state.counters["drawn"] = static_cast<double>(house.frame.DrawnRenderers());
}
BENCHMARK(BuildFrame)->ArgNames({"areas", "open"})->Args({0, 0})->Args({1, 0})->Args({1, 1});

}  // namespace
