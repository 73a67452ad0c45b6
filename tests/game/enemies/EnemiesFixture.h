#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/EngineTypes.h"
#include "engine/anim/AnimationModule.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/data/Resources.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavModule.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/tween/TweenModule.h"
#include "game/GameTypes.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/detection/PlayerDetector.h"
#include "game/enemies/movement/EnemyMovement.h"
#include "game/framework/assets/ResourcesAssetProvider.h"
#include "game/framework/staticdata/StaticDataService.h"
#include "game/level/difficulty/DifficultyLevelProvider.h"
#include "game/player/Player.h"
#include "support/LogCapture.h"
#include "support/ObjectFromDescription.h"
#include "support/TempAssets.h"

namespace enemies_test {

using engine::GameObject;
using nlohmann::json;
using namespace Quorvane::Gameplay;
using namespace Quorvane::Gameplay::Enemies;

constexpr float kStep = 0.02f;

// The pursuer's animator with the parameters the game drives: a still state, and the hit it cuts to
// on "HitPlayer" with "HitID" 0.
inline json PursuerAnimator() {
    const json parameters = {{{"name", "Speed"}, {"type", "float"}},
                             {{"name", "Patrol"}, {"type", "bool"}},
                             {{"name", "HitID"}, {"type", "int"}, {"default", -1}},
                             {{"name", "HitPlayer"}, {"type", "trigger"}},
                             {{"name", "Chase"}, {"type", "bool"}}};
    const auto still = [](const char* name) {
        return json{{"name", name}, {"clip", {{"name", name}, {"length", 1.0}, {"tracks", json::array()}}}};
    };
    const json hit = {
        {"from", "Idle"},
        {"to", "Hit"},
        {"duration", 0},
        {"conditions",
         {{{"parameter", "HitPlayer"}}, {{"parameter", "HitID"}, {"mode", "Equals"}, {"threshold", 0}}}}};
    return {{"type", "Animator"},
            {"fields",
             {{"controller",
               {{"name", "Pursuer"},
                {"parameters", parameters},
                {"states", {still("Idle"), still("Hit")}},
                {"defaultState", "Idle"},
                {"transitions", {hit}}}}}}};
}

// A pursuer's body as the level would hold it: agent, animator, mover, detector and the pursuer
// (of `type`) under a start point at the origin, facing -z, its head 1.6 m up.
inline json Pursuer(const std::string& type, const json& enemyFields = json::object(),
                    bool detectorFirst = false) {
    json fields = {{"Head", {{"ref", "pursuer/Head"}}},
                   {"Animator", {{"ref", "pursuer"}}},
                   {"EnemyMovement", {{"ref", "pursuer"}}},
                   {"_playerDetector", {{"ref", "pursuer"}}}};
    fields.update(enemyFields);
    json components = {{{"type", "NavMeshAgent"}, {"fields", {{"radius", 0.3}}}},
                       PursuerAnimator(),
                       {{"type", "EnemyMovement"}, {"fields", {{"_animator", {{"ref", "pursuer"}}}}}}};
    const json enemy = {{"type", type}, {"fields", fields}};
    const json detector = {{"type", "PlayerDetector"}};
    components.push_back(detectorFirst ? detector : enemy);
    components.push_back(detectorFirst ? enemy : detector);
    const json body = {{"name", "Pursuer"},
                       {"id", "pursuer"},
                       {"components", components},
                       {"children", {{{"name", "Head"}, {"position", {0, 1.6, 0}}}}}};
    return {{"name", "Start"}, {"children", {body}}};
}

// An engine with physics, tweens and audio on the null backend, every type registered, the
// difficulty table and pursuer configuration of the game's assets, and a player far away.
class EnemiesFixture : public ::testing::Test {
protected:
    EnemiesFixture() {
        engine::RegisterEngineTypes(types);
        Latchkey::RegisterGameTypes(types);
        engine.AddModule(physics);
        engine.SetService(&physics);
        engine.SetService(&resources);
        audio = engine::audio::AudioModule::Create(engine, resources, false);
        world.CreateObject("SoundManager").AddComponent<engine::audio::SoundManager>();
        difficulty = std::make_unique<Difficulty::DifficultyLevelProvider>(assets);
        difficulty->SetLevelIndex(1);
        staticData.Load();
        // A wide floor whose top is at y = 0, baked before any pursuer stands on it.
        GameObject& floor = world.CreateObject("Floor");
        floor.GetTransform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<engine::physics::BoxCollider>().SetSize({60, 1, 60});
        nav.Bake();
    }
    ~EnemiesFixture() override { engine.Shutdown(); }

    // Waypoint records for the pursuers, read from a scratch folder.
    void Points(const std::string& name, const json& points, bool isRandom = false) {
        scratch.Resource(
            "Patrol/" + name,
            json{{"type", "PatrolPoints"}, {"fields", {{"IsRandom", isRandom}, {"Points", points}}}}.dump());
    }
    GameObject& Build(const json& description, const glm::vec3& position = glm::vec3(0.0f)) {
        GameObject* root = test_support::BuildObject(world, scratchResources, description, false);
        root->GetTransform().SetPosition(position);
        world.Release(*root);
        return *root;
    }
    // The player: a body on layer 0 with its eyes 1.6 m up, standing at `position`.
    Player& MakePlayer(const glm::vec3& position) {
        const json description = {
            {"name", "Player"},
            {"id", "player"},
            {"components",
             {{{"type", "Player"}, {"fields", {{"_cameraTarget", {{"ref", "player/Eyes"}}}}}},
              {{"type", "BoxCollider"}, {"fields", {{"size", {0.6, 1.8, 0.6}}, {"centre", {0, 0.9, 0}}}}}}},
            {"children", {{{"name", "Eyes"}, {"position", {0, 1.6, 0}}}}}};
        return *Build(description, position).GetComponent<Player>();
    }
    // A pursuer started as the level starts it: constructed, then respawned.
    Enemy& StartPursuer(const json& description, Player& player) {
        Enemy& enemy = *Build(description).GetComponentInChildren<Enemy>(true);
        enemy.Construct(player, *difficulty, staticData);
        enemy.Respawn();
        return enemy;
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i)
            engine.Frame(kStep);
    }
    void Seconds(float seconds) { Steps(static_cast<int>(seconds / kStep + 0.5f)); }

    test_support::LogCapture log;  // first: the engine's last callbacks may still log
    engine::Engine engine;
    engine::nav::NavModule nav{engine};  // before physics: agents move before the simulation
    engine::physics::PhysicsModule physics;
    engine::tween::TweenModule tweens{engine};
    engine::data::TypeRegistry types;
    engine::data::Resources resources{LATCHKEY_ASSET_DIR, types};
    engine::anim::AnimationModule animations{engine, resources};
    test_support::TempAssets scratch;
    engine::data::Resources scratchResources{scratch.Root(), types};
    std::unique_ptr<engine::audio::AudioModule> audio;
    engine::World& world = engine.GetWorld();
    Quorvane::Stable::AssetManagement::ResourcesAssetProvider assets;
    Quorvane::Services::StaticData::StaticDataService staticData{assets};
    std::unique_ptr<Difficulty::DifficultyLevelProvider> difficulty;
};

}  // namespace enemies_test
