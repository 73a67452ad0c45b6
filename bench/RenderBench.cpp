// The frame time of the test level drawn in a 1280 by 720 window (under Xvfb that is Mesa's software
// renderer), beside the headless frame time of the same scene. The window case needs a display:
//   LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s '-screen 0 1280x720x24' build-render-rel/bench/render_bench
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/Program.h"
#include "engine/platform/Screen.h"

namespace {

namespace fs = std::filesystem;

// A data folder per run, removed at exit.
const fs::path& DataRoot() {
    static const fs::path folder = [] {
        const fs::path made = fs::temp_directory_path() / ("render-bench-" + std::to_string(::getpid()));
        fs::create_directories(made);
        std::atexit([] {
            fs::remove_all(fs::temp_directory_path() / ("render-bench-" + std::to_string(::getpid())));
        });
        return made;
    }();
    return folder;
}

void LevelFrame(benchmark::State& state, bool headless) {
    if (!headless && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    Latchkey::Options options;
    options.headless = headless;
    options.dataDir = (DataRoot() / (headless ? "data-headless" : "data-window")).string();
    options.startLevel = "Active_Level";
    engine::platform::Screen::SetSize(1280, 720);
    auto program = std::make_unique<Latchkey::Program>(options);
    // Past the start-up and the loading curtain, into the level.
    for (int frame = 0; frame < 200; ++frame)
        program->Step(1.0f / 60.0f);
    for (auto _ : state)
        program->Step(1.0f / 60.0f);
    state.counters["drawn"] = static_cast<double>(program->Render().LastFrame().DrawnRenderers());
}

void HeadlessLevelFrame(benchmark::State& state) {
    LevelFrame(state, true);
}
BENCHMARK(HeadlessLevelFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void WindowLevelFrame(benchmark::State& state) {
    LevelFrame(state, false);
}
// Real time: the software renderer draws on its own threads.
BENCHMARK(WindowLevelFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
