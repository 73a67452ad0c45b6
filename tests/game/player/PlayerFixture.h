/*
 * Builds a small running game for the player tests: engine modules, game services, a floor and, on
 * request, the player with its services injected. The constructor leaves the player out, so a
 * derived test can change a service first and then call BuildPlayer. After that a test steps time
 * by hand through the frame helpers, feeds keys through the input module and reads the results
 * from the player, its inventory and the captured log. Members are declared in order of
 * dependence, and the destructor shuts the engine down before they are destroyed.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/EngineTypes.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/input/InputModule.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/platform/Screen.h"
#include "engine/tween/TweenModule.h"
#include "game/GameTypes.h"
#include "game/framework/assets/ResourcesAssetProvider.h"
#include "game/framework/settings/SettingsService.h"
#include "game/framework/staticdata/StaticDataService.h"
#include "game/framework/tools/CoroutineRunner.h"
#include "game/level/Item.h"
#include "game/level/difficulty/DifficultyLevelProvider.h"
#include "game/player/FPSController.h"
#include "game/player/InteractAbility.h"
#include "game/player/Inventory.h"
#include "game/player/Player.h"
#include "game/player/input/InputService.h"
#include "game/services/analytics/Analytics.h"
#include "support/AnalyticsLog.h"
#include "support/LogCapture.h"
#include "support/ObjectFromDescription.h"

namespace player_test {

using engine::GameObject;
using namespace Quorvane::Gameplay;

// Fifty frames to the second; the waits in the tests come out as multiples of this step.
constexpr float kFrame = 0.02f;

using test_support::AnalyticsLog;

// An engine with physics, tweens and input, the game's types and assets, the services the player
// is injected with, a floor at y = 0 and the player built from its template at the origin, facing -z.
class PlayerFixture : public ::testing::Test {
protected:
    // The member initialisers have already run at this point, but the type registry is filled only
    // here, before any object is built from a description.
    PlayerFixture() {
        engine::platform::Screen::SetSize(1920, 1080);
        engine::RegisterEngineTypes(types);
        Latchkey::RegisterGameTypes(types);
        engine.AddModule(physics);
        engine.SetService(&physics);
        engine.SetService(&resources);
        // The player's footstep records read their clips through the audio module.
        audio = engine::audio::AudioModule::Create(engine, resources, false);
        // Both are made and the static data is initialised here, so they stand ready when
        // BuildPlayer dereferences them.
        difficulty = std::make_unique<Difficulty::DifficultyLevelProvider>(assets);
        staticData = std::make_unique<Quorvane::Services::StaticData::StaticDataService>(assets);
        staticData->Initialize();
        inputService.Initialize();
        Quorvane::Analytics_QV::Analytics::AddBackend(analytics);
        GameObject& floor = world.CreateObject("Floor");
        floor.SetLayer(22);
        // The box is 1 m thick, so a centre at -0.5 puts its top at y = 0; it reaches 20 m to each
        // side.
        floor.GetTransform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<engine::physics::BoxCollider>().SetSize({40, 1, 40});
    }
    ~PlayerFixture() override {
        // The backend was registered through a static call, so it is taken out again lest later
        // tests report to it.
        Quorvane::Analytics_QV::Analytics::RemoveBackend(analytics);
        // Has to happen in the body: the modules are declared after the engine and would otherwise
        // be destroyed before it shuts down.
        engine.Shutdown();
    }

    // The player's container from its template, injected as the level installer would, then settled.
    void BuildPlayer() {
        GameObject* root =
            test_support::BuildObject(world, resources, {{"template", "Player/PlayerContainer"}}, false);
        ASSERT_NE(root, nullptr);
        player = root->GetComponentInChildren<Player>(true);
        ASSERT_NE(player, nullptr);
        // The services go in before Release below, so the components are not let go without them.
        player->Construct(*difficulty, inputService);
        player->FpsController()->Construct(*staticData, inputService);
        interact = root->GetComponentInChildren<InteractAbility>(true);
        interact->Construct(*staticData, inputService);
        inventory = player->GetInventory();
        world.Release(*root);
        // Ten frames, 0.2 s, let the body come to rest on the floor before a test measures
        // anything.
        Frames(10);
    }
    // An object built from its scene description, as a scene load would.
    GameObject& Build(const nlohmann::json& description, const glm::vec3& position) {
        GameObject* root = test_support::BuildObject(world, resources, description, false);
        // Placed before Release, so the object starts at its final spot rather than where the
        // description left it.
        root->GetTransform().SetPosition(position);
        world.Release(*root);
        return *root;
    }
    // A key lying still at `position` (kinematic until thrown).
    Item& Key(const glm::vec3& position, const std::string& id = "RedKey") {
        // The description names its own object by id, and the Item's ref to that id ties it to the
        // Rigidbody on the same object.
        GameObject& key =
            Build({{"name", id},
                   {"id", "key"},
                   {"layer", 10},
                   {"components",
                    {{{"type", "BoxCollider"}, {"fields", {{"size", {0.2, 0.2, 0.2}}}}},
                     {{"type", "Rigidbody"}, {"fields", {{"isKinematic", true}}}},
                     {{"type", "Item"}, {"fields", {{"_itemID", id}, {"_rigidbody", {{"ref", "key"}}}}}}}}},
                  position);
        return *key.GetComponent<Item>();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Frame(kFrame);
    }
    // Adding 0.5 rounds to the nearest frame instead of cutting off: 0.6 / 0.02 + 0.5 is about
    // 30.5, hence 30 frames, even if the float division lands just under 30.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }
    // One press and release of a key, a frame each.
    void Press(const char* key) {
        // Each state lasts a whole frame so that both edges can be seen; one call therefore costs
        // 0.04 s of simulated time.
        input.GetKeyboard().SetKey(key, true);
        Frames(1);
        input.GetKeyboard().SetKey(key, false);
        Frames(1);
    }
    engine::Transform& Body() const { return player->GetTransform(); }
    glm::vec3 Eyes() const { return player->PlayerEyesCamera()->Position(); }

    test_support::LogCapture log;  // first: the engine's last callbacks may still log
    engine::Engine engine;
    engine::physics::PhysicsModule physics;
    engine::tween::TweenModule tweens{engine};
    engine::input::InputModule input{engine};
    engine::data::TypeRegistry types;
    engine::data::Resources resources{LATCHKEY_ASSET_DIR, types};
    std::unique_ptr<engine::audio::AudioModule> audio;
    Quorvane::Stable::AssetManagement::ResourcesAssetProvider assets;
    // These initialisers form a chain: the world gives the host object, the host carries the
    // runner and mixer that the settings take, and the settings go into the input service. Moving
    // one above what it needs would use that before it is constructed.
    engine::World& world = engine.GetWorld();
    GameObject& host = world.CreateObject("Services");
    Quorvane::Tools::CoroutineRunner& runner = host.AddComponent<Quorvane::Tools::CoroutineRunner>();
    engine::audio::AudioMixer& mixer = host.AddComponent<engine::audio::AudioMixer>();
    Quorvane::Settings::SettingsService settings{runner, mixer};
    Quorvane::Input::InputService inputService{settings};
    std::unique_ptr<Difficulty::DifficultyLevelProvider> difficulty;
    std::unique_ptr<Quorvane::Services::StaticData::StaticDataService> staticData;
    std::shared_ptr<AnalyticsLog> analytics = std::make_shared<AnalyticsLog>();
    // Null until BuildPlayer fills them. They point into the player's object and are not owned
    // here.
    Player* player = nullptr;
    InteractAbility* interact = nullptr;
    Inventory* inventory = nullptr;
};

}  // namespace player_test
