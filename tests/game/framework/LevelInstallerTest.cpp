/*
 * Checks that installing a level creates the player's objects from a template, injects them before
 * their creation callbacks run, places them at the start point and binds them in the container.
 * The fixture writes two JSON templates to a temporary folder, registers the types they name and
 * binds the services; each test then instantiates the level and calls InstallBindings. A probe
 * component on the player's object records what had been injected when its own OnCreate ran, so
 * the order can still be asserted afterwards. Engine, world and container live in the fixture, and
 * its destructor shuts the engine down before the members are destroyed.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <glm/gtc/epsilon.hpp>

#include "engine/EngineTypes.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/di/Container.h"
#include "engine/input/InputModule.h"
#include "game/GameTypes.h"
#include "game/framework/assets/ResourcesAssetProvider.h"
#include "game/framework/infrastructure/LevelInstaller.h"
#include "game/player/CameraFollower.h"
#include "game/player/FPSController.h"
#include "game/player/InteractAbility.h"
#include "game/player/Player.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace framework_test {
namespace {

using Quorvane::Gameplay::CameraFollower;
using Quorvane::Gameplay::FPSController;
using Quorvane::Gameplay::InteractAbility;
using Quorvane::Gameplay::LevelLogic;
using Quorvane::Gameplay::Player;
using Quorvane::Infrastructure::LevelInstaller;

// Sits first on the player's object and notes, at its creation, what has been injected by then.
class InjectionProbe final : public engine::Component {
public:
    // Keeps only the address, so a null pointer in OnCreate means that injection has not reached
    // the probe yet.
    void Construct(Quorvane::Input::InputService& input) { _input = &input; }
    void OnCreate() override {
        injectedAtCreate = _input != nullptr;
        // The siblings are examined from the probe's callback, because checking them after the
        // install could not tell injection before creation from injection after it. A missing
        // sibling leaves its flag false as well.
        const Player* player = GetGameObject().GetComponent<Player>();
        playerInjectedAtCreate = player && player->IsConstructed();
        const FPSController* controller = GetGameObject().GetComponent<FPSController>();
        controllerInjectedAtCreate = controller && controller->Input;
    }

    bool injectedAtCreate = false;
    bool playerInjectedAtCreate = false;
    bool controllerInjectedAtCreate = false;

private:
    Quorvane::Input::InputService* _input = nullptr;
};

// Returns the registry it was given, so the call can stand inside the initializer of the fixture's
// resources and the types are registered before any template is loaded.
engine::data::TypeRegistry& GameTypesAndTheProbe(engine::data::TypeRegistry& types) {
    engine::RegisterEngineTypes(types);
    Latchkey::RegisterGameTypes(types);
    types.Component<InjectionProbe>("InjectionProbe");
    engine::di::RegisterInjection<&InjectionProbe::Construct>();
    return types;
}

// Player and camera are siblings under PlayerContainer, so the root of the player's transform is
// the container and not the player itself.
constexpr const char* kPlayerTemplate = R"({
  "name": "PlayerContainer",
  "children": [
    {"name": "Player", "components": [{"type": "InjectionProbe"}, {"type": "Player"}, {"type": "FPSController"},
                                      {"type": "InteractAbility"}]},
    {"name": "PlayerCamera", "components": [{"type": "CameraFollower"}]}
  ]
})";

// The refs "start" and "logic" point to the ids of the two children, and "TestPlayer" must match
// the name under which the fixture writes the player's template. Position (1, 2, 3) and the 90
// degree turn are repeated as expectations in the start point test.
constexpr const char* kLevelTemplate = R"({
  "name": "Level",
  "components": [{"type": "LevelInstaller", "fields": {"PlayerStartPoint": {"ref": "start"},
                  "_playerContainerTemplate": {"template": "TestPlayer"}, "LevelLogic": {"ref": "logic"}}}],
  "children": [
    {"name": "Start", "id": "start", "position": [1, 2, 3], "rotation": [0, 90, 0]},
    {"name": "Logic", "id": "logic", "components": [{"type": "LevelLogic"}]}
  ]
})";

// The level's installer on a small level of its own, with the services the player's objects ask for.
class LevelInstallerTest : public ::testing::Test {
protected:
    // The player's components go while the services they were given still stand.
    ~LevelInstallerTest() override { engine.Shutdown(); }

    // Both files have to be on disk before Installer() loads the level, whose installer refers to
    // the player's template by name.
    LevelInstallerTest() {
        Write("TestPlayer", kPlayerTemplate);
        Write("TestLevel", kLevelTemplate);
        engine.SetService(&resources);
        container.Bind<Quorvane::Stable::AssetManagement::ResourcesAssetProvider>()
            .As<Quorvane::Stable::AssetManagement::IAssets>();
        container.Bind<Quorvane::Gameplay::Difficulty::DifficultyLevelProvider>().AsSelf();
        container.Bind<Quorvane::Services::StaticData::StaticDataService>().AsSelf();
        // Runner and mixer are passed explicitly because they are components already living on the
        // Services object, not bindings of the container.
        container.Bind<Quorvane::Settings::SettingsService>().AsSelf().WithArguments(runner, mixer);
        container.Bind<Quorvane::Input::InputService>().AsSelf();
    }

    void Write(const std::string& path, const char* text) {
        // "TestLevel" becomes Resources/TestLevel.json in the temporary folder. The parent folders
        // are created first, since opening an output stream does not create them.
        const std::filesystem::path file = assets.Path() / "Resources" / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // Each call instantiates another level, so a test calls it once and keeps the reference if it
    // needs the installer again.
    LevelInstaller& Installer() {
        engine::GameObject* level = engine::data::Instantiate(resources.LoadTemplate("TestLevel"));
        return *level->GetComponent<LevelInstaller>();
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    const test_support::LogCapture log;  // the difficulty table is missing here, and says so
    test_support::TempFolder assets;
    engine::data::TypeRegistry types;
    // Needs the folder and the registry, which is why both are declared above it: members are
    // initialized in the order of declaration.
    engine::data::Resources resources{assets.Path(), GameTypesAndTheProbe(types)};
    engine::Engine engine;
    engine::input::InputModule input{engine};
    engine::GameObject& services = engine.GetWorld().CreateObject("Services");
    Quorvane::Tools::CoroutineRunner& runner = services.AddComponent<Quorvane::Tools::CoroutineRunner>();
    engine::audio::AudioMixer& mixer = services.AddComponent<engine::audio::AudioMixer>();
    engine::di::Container container;
};

TEST_F(LevelInstallerTest, ThePlayersObjectsAreInjectedBeforeTheirFirstCallback) {
    Installer().InstallBindings(container);

    // The flags are read after the install but still hold what the probe saw at creation.
    const auto* probe = engine.GetWorld().FindObjectOfType<InjectionProbe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_TRUE(probe->injectedAtCreate);
    EXPECT_TRUE(probe->playerInjectedAtCreate);
    EXPECT_TRUE(probe->controllerInjectedAtCreate);
    auto* ability = engine.GetWorld().FindObjectOfType<InteractAbility>();
    ASSERT_NE(ability, nullptr);
    // MarkInjected serves as a query here: false means the mark was already set. This shows that
    // the ability was injected, while the probe's flags cover the moment of injection only for
    // itself, the player and the controller.
    EXPECT_FALSE(ability->MarkInjected()) << "it was injected already";
}

TEST_F(LevelInstallerTest, ThePlayerStartsAtTheStartPointAsARootObject) {
    LevelInstaller& installer = Installer();
    installer.InstallBindings(container);

    engine::Transform& player = container.Resolve<Player>().GetTransform();
    const engine::Transform& playerContainer = player.Root();
    EXPECT_EQ(playerContainer.Parent(), nullptr);
    // The player's container has to be a root of its own, although the installer that creates it
    // belongs to the level's tree.
    EXPECT_NE(&playerContainer, &installer.GetTransform().Root()) << "not under the level's own objects";
    EXPECT_TRUE(glm::all(glm::epsilonEqual(player.Position(), glm::vec3(1, 2, 3), 1e-5f)));
    const glm::quat expected = engine::Transform::FromEuler({0, 90, 0});
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared with 1 rather than the components one by one.
    EXPECT_NEAR(std::abs(glm::dot(player.Rotation(), expected)), 1.0f, 1e-5f);
}

TEST_F(LevelInstallerTest, BindsThePlayerItsCameraAndTheLevelLogicAndSetsTheFrameRate) {
    LevelInstaller& installer = Installer();
    installer.InstallBindings(container);

    engine::World& world = engine.GetWorld();
    // Addresses are compared, so a container that built a second player on Resolve would fail even
    // if the two were alike.
    EXPECT_EQ(&container.Resolve<Player>(), world.FindObjectOfType<Player>());
    EXPECT_EQ(&container.Resolve<CameraFollower>(), world.FindObjectOfType<CameraFollower>());
    EXPECT_EQ(&container.Resolve<LevelLogic>(), installer.LevelLogic.Get());
    EXPECT_EQ(engine.TargetFrameRate(), 120);
}

}  // namespace
}  // namespace framework_test
