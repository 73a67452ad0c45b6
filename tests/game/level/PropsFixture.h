#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/EngineTypes.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/data/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Haptics.h"
#include "engine/tween/TweenModule.h"
#include "game/GameTypes.h"
#include "game/level/props/EnemyCaller.h"
#include "support/LogCapture.h"
#include "support/ObjectFromDescription.h"

namespace props_test {

using engine::GameObject;
using engine::platform::HapticPreset;
using engine::platform::Haptics;
using Quorvane::Gameplay::EnemyCaller;

constexpr float kFrame = 0.02f;

// An engine with physics, tweens, audio on the null backend and a sound manager, every engine and
// game type registered, and an ear on the noise bus. Vibration is on and its record cleared.
class PropsFixture : public ::testing::Test {
protected:
    PropsFixture() {
        engine::RegisterEngineTypes(types);
        Latchkey::RegisterGameTypes(types);
        engine.AddModule(physics);
        engine.SetService(&physics);
        engine.SetService(&resources);
        audio = engine::audio::AudioModule::Create(engine, resources, false);
        world.CreateObject("SoundManager").AddComponent<engine::audio::SoundManager>();
        _busToken =
            EnemyCaller::CallEnemyEvent.Subscribe([this](glm::vec3 position) { calls.push_back(position); });
        Haptics::SetEnabled(true);
        Haptics::ClearRecord();
    }
    ~PropsFixture() override {
        EnemyCaller::CallEnemyEvent.Unsubscribe(_busToken);
        Haptics::SetEnabled(_hapticsWereOn);
        Haptics::ClearRecord();
        engine.Shutdown();
    }

    // Builds an object from its scene description, as a scene load would, at `position`.
    GameObject& Build(const nlohmann::json& description, const glm::vec3& position = glm::vec3(0.0f)) {
        GameObject* root = test_support::BuildObject(world, resources, description, false);
        root->GetTransform().SetPosition(position);
        world.Release(*root);
        return *root;
    }
    // A wide floor whose top is at y = 0.
    GameObject& Floor() {
        GameObject& floor = world.CreateObject("Floor");
        floor.GetTransform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<engine::physics::BoxCollider>().SetSize({40, 1, 40});
        return floor;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Frame(kFrame);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    const engine::audio::NullAudioBackend& Backend() const {
        return static_cast<const engine::audio::NullAudioBackend&>(audio->Backend());
    }
    std::size_t Sounds() const { return Backend().Plays().size(); }

    test_support::LogCapture log;  // first: the engine's last callbacks may still log
    engine::Engine engine;
    engine::physics::PhysicsModule physics;
    engine::tween::TweenModule tweens{engine};
    engine::data::TypeRegistry types;
    engine::data::Resources resources{LATCHKEY_ASSET_DIR, types};
    std::unique_ptr<engine::audio::AudioModule> audio;
    engine::World& world = engine.GetWorld();
    std::vector<glm::vec3> calls;  // every noise the bus carried

private:
    engine::Event<glm::vec3>::Token _busToken = 0;
    bool _hapticsWereOn = Haptics::Enabled();
};

}  // namespace props_test
