#pragma once

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/framework/tools/CoroutineRunner.h"

namespace framework_test {

// A plain routine host, for routines that must not run on the global runner.
class RoutineHost final : public engine::Component {};

// An engine with the project-wide routine runner on an object that survives scene loads.
class FrameworkFixture : public ::testing::Test {
protected:
    engine::Engine engine;
    engine::World& world = engine.GetWorld();
    engine::GameObject& runnerObject = MakePersistent("CoroutineRunner");
    Quorvane::Tools::CoroutineRunner& runner = runnerObject.AddComponent<Quorvane::Tools::CoroutineRunner>();

    engine::GameObject& MakePersistent(std::string name) {
        engine::GameObject& object = world.CreateObject(std::move(name));
        world.DontDestroyOnLoad(object);
        return object;
    }
    RoutineHost& MakeHost(std::string name = "host") {
        return world.CreateObject(std::move(name)).AddComponent<RoutineHost>();
    }

    void Frames(int count, float seconds) {
        for (int i = 0; i < count; ++i)
            engine.Frame(seconds);
    }
    std::int64_t Now() { return engine.Time().FrameCount(); }
};

}  // namespace framework_test
