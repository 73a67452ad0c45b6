// Start-up: the whole game process run headless for 30 frames (start-up to the main menu), and the
// same inside this process without the process start.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/Program.h"
#include "engine/core/Log.h"

namespace {

// Both benchmarks share this folder under one fixed name, and nothing here removes it, so a run
// finds whatever an earlier one left there.
std::filesystem::path DataFolder() {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "latchkey-bench-data";
    std::filesystem::create_directories(folder);
    return folder;
}

void WholeProcess30Frames(benchmark::State& state) {
    // The redirection belongs to the shell that std::system starts, so the child's output never
    // mixes with the benchmark report.
    const std::string command = std::string(LATCHKEY_BINARY) + " --headless --frames 30 --data-dir " +
                                DataFolder().string() + " > /dev/null 2>&1";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("the game did not exit cleanly");
    }
}
// The work happens in a child process, whose CPU time is not this thread's, so wall-clock time is
// what counts.
BENCHMARK(WholeProcess30Frames)->Unit(benchmark::kMillisecond)->UseRealTime();

void InProcess30Frames(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    Latchkey::Options options;
    options.headless = true;
    options.frames = 30;
    options.dataDir = DataFolder().string();
    for (auto _ : state) {
        // Built and destroyed inside the timed loop, so construction and teardown are part of the
        // figure.
        Latchkey::Program program(options);
        benchmark::DoNotOptimize(program.Run());
    }
    engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(InProcess30Frames)->Unit(benchmark::kMillisecond);

}  // namespace
