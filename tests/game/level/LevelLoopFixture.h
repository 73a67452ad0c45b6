/*
 * Provides a running engine and a small level for tests of the level controller, without real
 * sound or real adverts. The constructor registers types and sets up services, BuildLevel makes
 * the objects and hands them those services, and Frames or Seconds then moves time in fixed steps.
 * Tests reach parts of the level by their path from its root, so the names in SmallLevel and the
 * accessors must agree. The members are declared in the order they depend on one another.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/EngineTypes.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/data/Resources.h"
#include "engine/di/Container.h"
#include "engine/render/RenderSettings.h"
#include "engine/tween/TweenModule.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/GameTypes.h"
#include "game/enemies/Enemy.h"
#include "game/framework/assets/ResourcesAssetProvider.h"
#include "game/framework/infrastructure/GameLogic.h"
#include "game/framework/states/GameStateMachine.h"
#include "game/framework/states/StateFactory.h"
#include "game/framework/staticdata/StaticDataService.h"
#include "game/level/EnvironmentCustomizer.h"
#include "game/level/Item.h"
#include "game/level/LevelLogic.h"
#include "game/level/difficulty/DifficultyLevelProvider.h"
#include "game/level/progress/LevelProgressService.h"
#include "game/player/Player.h"
#include "game/services/ads/AdsService.h"
#include "game/services/analytics/AnalyticsService.h"
#include "game/ui/buttons/UI_ButtonRewardedAd.h"
#include "game/ui/services/UIFactory.h"
#include "game/ui/services/WindowService.h"
#include "support/FakeAdMediationSdk.h"
#include "support/LogCapture.h"
#include "support/ObjectFromDescription.h"
#include "support/TempFolder.h"

namespace level_test {

using engine::GameObject;
using namespace Quorvane::Gameplay;
using Quorvane::UI::UI_ButtonRewardedAd;

// One frame is 0.02 s, or 50 frames to a second. No check can be placed in time more finely than
// this.
constexpr float kFrame = 0.02f;

// A small level: a bare player (inactive until the level starts it), the controller with its panel,
// text and hint button, the environment with its light and looping ambience, two items under the
// items' parent and two pursuers away from the origin.
inline nlohmann::json SmallLevel() {
    using nlohmann::json;
    // The object's name is also its item id, so "Items/RedKey" finds the same item that
    // ItemID::RedKey means. It has no collider or body.
    auto item = [](const std::string& id) {
        return json{{"name", id}, {"components", {{{"type", "Item"}, {"fields", {{"_itemID", id}}}}}}};
    };
    // A pursuer stands at the origin of its start point, where a respawn puts it back.
    auto enemy = [](const std::string& name, const json& position) {
        const json fields = {{"EnemyMovement", {{"ref", name}}}};
        const json components = {
            {{"type", "NavMeshAgent"}}, {{"type", "EnemyMovement"}}, {{"type", "Enemy"}, {"fields", fields}}};
        // The id equals the name because the controller's enemy list and the pursuer's own
        // movement field refer to it by that id.
        const json pursuer = {{"name", name}, {"id", name}, {"components", components}};
        return json{{"name", name + "Start"}, {"position", position}, {"children", {pursuer}}};
    };
    // The refs may name objects that come later in the list, as the controller does with the panel
    // and the items. The ambience loops from the start at volume 0, so the tests need only watch
    // its volume.
    return json{
        {"name", "Level"},
        {"children",
         {{{"name", "Player"}, {"id", "player"}, {"active", false}, {"components", {{{"type", "Player"}}}}},
          {{"name", "LevelLogic"},
           {"id", "logic"},
           {"components",
            {{{"type", "LevelLogic"},
              {"fields",
               {{"_environmentCustomizer", {{"ref", "environment"}}},
                {"_lockInfoText", {{"ref", "panel/Text"}}},
                {"_lockInfoPanel", {{"ref", "panel"}}},
                {"_hintButton", {{"ref", "hint"}}},
                {"_catchVoiceSound", {{"clip", "Sounds/CatchVoice"}}},
                {"_gameoverVoiceSound", {{"clip", "Sounds/GameOverVoice"}}},
                {"_enemies", {{{"ref", "Ruv"}}, {{"ref", "Zelvra"}}}},
                {"_allItemsParent", {{"ref", "items"}}}}}}}}},
          {{"name", "Environment"},
           {"id", "environment"},
           {"components",
            {{{"type", "EnvironmentCustomizer"},
              {"fields",
               {{"_light", {{"ref", "environment/LevelLight"}}},
                {"_dangerAmbient", {{"ref", "environment/DangerAmbience"}}}}}}}},
           {"children",
            {{{"name", "LevelLight"}},
             {{"name", "DangerAmbience"},
              {"components",
               {{{"type", "AudioSource"},
                 {"fields",
                  {{"_clip", {{"clip", "Sounds/DangerAmbience"}}},
                   {"_volume", 0},
                   {"_loop", true},
                   {"_playOnEnable", true}}}}}}}}}},
          {{"name", "Panel"},
           {"id", "panel"},
           {"components", {{{"type", "CanvasGroup"}}}},
           {"children", {{{"name", "Text"}, {"components", {{{"type", "Text"}}}}}}}},
          {{"name", "HintButton"}, {"id", "hint"}, {"components", {{{"type", "UI_ButtonRewardedAd"}}}}},
          {{"name", "Items"}, {"id", "items"}, {"children", {item("RedKey"), item("Hacksaw")}}},
          enemy("Ruv", {3, 0, -4}),
          enemy("Zelvra", {-5, 0, 2})}}};
}

// An engine with tweens, audio on the null backend with a sound manager and the render settings,
// the services the level controller is given, and the small level built, injected and released.
class LevelLoopFixture : public ::testing::Test {
protected:
    LevelLoopFixture() {
        // The types have to be known before BuildLevel can turn the type names of a description
        // into components.
        engine::RegisterEngineTypes(types);
        Latchkey::RegisterGameTypes(types);
        // Set before the audio and the difficulty provider are made, since the provider reads its
        // table through this service.
        engine.SetService(&resources);
        engine.SetService(&renderSettings);
        audio = engine::audio::AudioModule::Create(engine, resources, false);
        world.CreateObject("SoundManager").AddComponent<engine::audio::SoundManager>();
        difficultyProvider = std::make_unique<Difficulty::DifficultyLevelProvider>(assets);
        // The analytics data goes to a temporary folder, so a run leaves the user's own data
        // alone.
        analytics = std::make_unique<Quorvane::GameAnalytics::AnalyticsService>(
            *difficultyProvider, engine::platform::DataFolder(analyticsFolder.Path()), nullptr,
            &engine::platform::DateTime::UtcNow);
        // Two days, so the first catch leaves one day and the second loses the game.
        levelProgress.SetProgress(std::make_shared<Quorvane::Data::LocalPlayerProgress>(2));
        // Adverts through a fake SDK, one ready.
        engine.SetService<Quorvane::Ads::Sdk::IAdMediationSdk>(&adSdk);
        ads.Initialize();
        adSdk.Manager().FinishInitialization();
        adSdk.Manager().rewardedReady = true;
    }
    // Members are destroyed in reverse order, so the services declared after the engine die before
    // it. Shutting down here lets the engine finish while they still exist.
    ~LevelLoopFixture() override { engine.Shutdown(); }

    // Builds the level as a scene load would and gives each part what the container would.
    void BuildLevel(const nlohmann::json& description = SmallLevel()) {
        // The last argument holds the level back: it is built but not yet running until Release
        // below.
        level = test_support::BuildObject(world, resources, description, false);
        // A failed ASSERT leaves only this function, and the pointers not yet set stay null.
        ASSERT_NE(level, nullptr);
        // The argument true also searches inactive objects; the player is built inactive and would
        // not be found without it.
        logic = level->GetComponentInChildren<LevelLogic>(true);
        environment = level->GetComponentInChildren<EnvironmentCustomizer>(true);
        player = level->GetComponentInChildren<Player>(true);
        ASSERT_TRUE(logic && environment && player);
        // The services must be handed over before Release, because the first frame already uses
        // the controller to start the player and the pursuers.
        logic->Construct(gameLogic, windowService, levelProgress, ads, *analytics, *difficultyProvider,
                         staticData);
        logic->SetPlayer(*player);
        environment->Construct(*difficultyProvider);
        // The button is optional, so a test may pass a description without one.
        if (UI_ButtonRewardedAd* hint = level->GetComponentInChildren<UI_ButtonRewardedAd>(true))
            hint->Construct(ads);
        // Comes last, once each part has what it needs.
        world.Release(*level);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Frame(kFrame);
    }
    // Rounds to the nearest frame. 3.9 s is 195 frames, but the division may give a little less
    // than 195, and plain truncation would then run only 194.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    // The path starts below the level's root, as in "Items/RedKey", and has to exist because a
    // reference is returned.
    GameObject& Named(const std::string& path) const {
        engine::Transform* found = level->GetTransform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found->GetGameObject();
    }
    template <class T>
    T& Part(const std::string& path) const {
        // The object must have a component of type T, since the result is dereferenced.
        return *Named(path).GetComponent<T>();
    }
    engine::ui::CanvasGroup& Panel() const { return Part<engine::ui::CanvasGroup>("Panel"); }
    engine::ui::Text& PanelText() const { return Part<engine::ui::Text>("Panel/Text"); }
    UI_ButtonRewardedAd& HintButton() const { return Part<UI_ButtonRewardedAd>("HintButton"); }
    Item& ItemNamed(const std::string& name) const { return Part<Item>("Items/" + name); }
    engine::audio::AudioSource& Ambience() const {
        return Part<engine::audio::AudioSource>("Environment/DangerAmbience");
    }
    const engine::audio::NullAudioBackend& Backend() const {
        // The cast holds only as long as the constructor creates the audio on the null backend.
        return static_cast<const engine::audio::NullAudioBackend&>(audio->Backend());
    }

    test_support::LogCapture log;  // first: the engine's last callbacks may still log
    engine::Engine engine;
    engine::tween::TweenModule tweens{engine};
    engine::data::TypeRegistry types;
    engine::data::Resources resources{LATCHKEY_ASSET_DIR, types};
    engine::render::RenderSettings renderSettings;
    // A pointer, because the audio can be made only in the constructor's body, after the services
    // are set.
    std::unique_ptr<engine::audio::AudioModule> audio;
    // Must stay below the engine it is taken from.
    engine::World& world = engine.GetWorld();

    Quorvane::Stable::AssetManagement::ResourcesAssetProvider assets;
    // From here each object takes references to earlier ones: the container goes into the state
    // factory, that into the state machine and that into the game logic. Moving one above what it
    // refers to would pass on an object not yet constructed.
    engine::di::Container container;
    Quorvane::Infrastructure::StateFactory stateFactory{container};
    Quorvane::Infrastructure::GameStateMachine stateMachine{stateFactory};
    Quorvane::Infrastructure::GameLogic gameLogic{stateMachine};
    Quorvane::Services::StaticData::StaticDataService staticData{assets};
    Quorvane::UI::Services::UIFactory uiFactory{container, assets, staticData};
    Quorvane::UI::Services::WindowService windowService{uiFactory};
    Quorvane::Services::LevelProgress::LevelProgressService levelProgress;
    test_support::FakeAdMediationSdk adSdk;
    Quorvane::Ads::ServiceAds::AdsService ads;
    // Made once the resources are an engine service: the provider reads its table at once.
    std::unique_ptr<Difficulty::DifficultyLevelProvider> difficultyProvider;
    test_support::TempFolder analyticsFolder;
    std::unique_ptr<Quorvane::GameAnalytics::AnalyticsService> analytics;

    // These four are null until BuildLevel has run. The objects belong to the world, so the
    // pointers must not be deleted and are no longer valid once a test destroys what they point
    // to.
    GameObject* level = nullptr;
    LevelLogic* logic = nullptr;
    EnvironmentCustomizer* environment = nullptr;
    Player* player = nullptr;
};

}  // namespace level_test
