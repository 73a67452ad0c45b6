#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/EngineTypes.h"
#include "engine/anim/AnimationModule.h"
#include "engine/core/Engine.h"
#include "engine/data/Resources.h"
#include "engine/tween/TweenModule.h"
#include "game/GameTypes.h"
#include "support/LogCapture.h"
#include "support/ObjectFromDescription.h"

namespace ui_test {

// An engine with tweens and clip players, every type registered and the game's own assets: enough
// for the interface's views that live outside the window framework.
class ScreenViewFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.02f;

    ScreenViewFixture() {
        engine::RegisterEngineTypes(types);
        Latchkey::RegisterGameTypes(types);
        engine.SetService(&resources);
    }
    ~ScreenViewFixture() override { engine.Shutdown(); }

    engine::GameObject& Build(const nlohmann::json& description) {
        engine::GameObject* built = test_support::BuildObject(world, resources, description);
        if (!built)
            throw std::runtime_error("the test object cannot be built");
        return *built;
    }
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i)
            engine.Frame(kFrame);
    }

    test_support::LogCapture log;  // first: the engine's last callbacks may still log
    engine::data::TypeRegistry types;
    engine::data::Resources resources{LATCHKEY_ASSET_DIR, types};
    engine::Engine engine;
    engine::tween::TweenModule tweens{engine};
    engine::anim::AnimationModule animation{engine, resources};
    engine::World& world = engine.GetWorld();
};

}  // namespace ui_test
