// The game started headless in the house at a level where the pursuers patrol and see (not the
// ghost level the menu opens on), its windows closed, for the pursuer benchmarks; one program for
// the whole run (one engine at a time).
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/Program.h"
#include "engine/core/GameObject.h"
#include "game/framework/infrastructure/GameLogic.h"
#include "game/level/difficulty/DifficultyLevelProvider.h"
#include "game/ui/windows/WindowBase.h"

namespace pursuer_bench {

constexpr float kStep = 0.02f;  // the physics step: each benchmarked frame takes exactly one

template <class T>
std::vector<T*> InScene(engine::Engine& engine) {
    std::vector<T*> found;
    for (engine::GameObject* root : engine.Scenes().GetActiveScene().RootObjects()) {
        const std::vector<T*> more = root->GetComponentsInChildren<T>(true);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

struct HouseRun {
    std::unique_ptr<Latchkey::Program> program;
    std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("pursuer-bench-" + std::to_string(::getpid()));

    HouseRun() {
        Latchkey::Options options;
        options.headless = true;
        options.dataDir = data.string();
        program = std::make_unique<Latchkey::Program>(options);
        for (int frame = 0; frame < 200; ++frame)
            program->Step(1.0f / 60.0f);
        engine::di::Container& project = program->Contexts().Project();
        project.Resolve<Quorvane::Gameplay::Difficulty::DifficultyLevelProvider>().SetGhostMode(false);
        project.Resolve<Quorvane::Infrastructure::GameLogic>().LoadLevel();
        for (int frame = 0; frame < 200; ++frame)
            program->Step(1.0f / 60.0f);
        for (Quorvane::UI::Windows::WindowBase* window : InScene<Quorvane::UI::Windows::WindowBase>(Engine()))
            window->CloseWindow();
        for (int frame = 0; frame < 30; ++frame)
            program->Step(kStep);
    }
    ~HouseRun() {
        program.reset();
        std::error_code ignored;
        std::filesystem::remove_all(data, ignored);
    }
    HouseRun(const HouseRun&) = delete;
    HouseRun& operator=(const HouseRun&) = delete;

    engine::Engine& Engine() { return program->Engine(); }
    void Steps(int count) {
        for (int i = 0; i < count; ++i)
            program->Step(kStep);
    }
    static HouseRun& Get() {
        static HouseRun house;
        return house;
    }
};

}  // namespace pursuer_bench
