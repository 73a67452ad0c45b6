/*
 * Fills the type registry with the game's components, records and enums under the names that data
 * uses for them, and registers the methods for injection and for binding by name.
 * RegisterGameTypes is the one way in: it runs a helper for each area of the game, and some of
 * these call on registration functions kept beside the types themselves. Only the types go into
 * the registry passed along; injections and bindable methods are registered through static calls
 * that do not receive it. A new type needs its line here or in one of those functions before data
 * can name it.
 */
#include "game/GameTypes.h"

#include "engine/di/Container.h"
#include "engine/ui/BindableMethods.h"
#include "game/enemies/EnemyTypes.h"
#include "game/enemies/well/WellTypes.h"
#include "game/framework/components/SceneUtilityTypes.h"
#include "game/framework/infrastructure/GameLogic.h"
#include "game/framework/infrastructure/GlobalInstaller.h"
#include "game/framework/infrastructure/LevelInstaller.h"
#include "game/framework/settings/DevSettings.h"
#include "game/framework/settings/DynamicResolutionOld.h"
#include "game/framework/settings/Settings.h"
#include "game/framework/tools/CoroutineRunner.h"
#include "game/framework/unused/BootstrapInstaller.h"
#include "game/framework/unused/ForTest.h"
#include "game/framework/unused/GameLogicInstaller.h"
#include "game/framework/unused/LevelEntryPoint.h"
#include "game/framework/unused/MainMenuSceneInstaller.h"
#include "game/framework/unused/SceneEntities.h"
#include "game/framework/unused/StateMachineInstaller.h"
#include "game/framework/unused/TestBindFactoryInstaller.h"
#include "game/level/EnvironmentCustomizer.h"
#include "game/level/ItemTypes.h"
#include "game/level/LevelLogic.h"
#include "game/level/WorldObjectTypes.h"
#include "game/level/difficulty/DifficultyLevel.h"
#include "game/level/mechanisms/MechanismTypes.h"
#include "game/level/props/DestructibleCrate.h"
#include "game/level/props/DropCaller.h"
#include "game/level/props/FallingObject.h"
#include "game/level/props/FallingObjectPlaceholder.h"
#include "game/level/props/PushCaller.h"
#include "game/level/sequences/SequenceTypes.h"
#include "game/persistence/savedata/StorageSecrets.h"
#include "game/persistence/savegame/SaveGameTypes.h"
#include "game/player/BasicRigidBodyPush.h"
#include "game/player/CameraFollower.h"
#include "game/player/FPSController.h"
#include "game/player/FootstepPlayer.h"
#include "game/player/Highlighter.h"
#include "game/player/InteractAbility.h"
#include "game/player/Inventory.h"
#include "game/player/Player.h"
#include "game/player/PlayerConfig.h"
#include "game/player/feedback/FootstepsStaticData.h"
#include "game/player/feedback/GroundType.h"
#include "game/player/input/InputTypes.h"
#include "game/services/ads/AdBannerEnabler.h"
#include "game/services/ads/OnDisableShowInterstitial.h"
#include "game/services/ads/sdk/AdOverlayView.h"
#include "game/services/analytics/ButtonClickAnalyticEventSender.h"
#include "game/services/cloud/desktop/CloudConfig.h"
#include "game/services/update/InAppUpdateConfig.h"
#include "game/services/update/InAppUpdater.h"
#include "game/ui/UiTypes.h"
#include "game/ui/buttons/UI_Button.h"
#include "game/ui/buttons/UI_ButtonRewardedAd.h"
#include "game/ui/curtain/LoadingScreen.h"
#include "game/ui/helpers/HelperTypes.h"
#include "game/ui/links/JoinUsLink.h"
#include "game/ui/links/LinksConfig.h"
#include "game/ui/links/MoreGamesLink.h"
#include "game/ui/menu/MenuTypes.h"
#include "game/ui/pointer/CameraRotationControl.h"
#include "game/ui/pointer/OnScreenPointerController.h"
#include "game/ui/pointer/OnScreenPointerObject.h"
#include "game/ui/popups/PopUpEnabler.h"
#include "game/ui/rateus/RateUs.h"

namespace Latchkey {
namespace {

// The string is the name that data uses and is independent of the C++ name. A class can be renamed
// or moved to another namespace without touching data, but changing the string breaks the files
// that hold the old one.
void RegisterFramework(engine::data::TypeRegistry& types) {
    using namespace Quorvane;
    types.Component<Tools::CoroutineRunner>("CoroutineRunner");
    types.Component<Infrastructure::GlobalInstaller>("GlobalInstaller");
    types.Component<Infrastructure::LevelInstaller>("LevelInstaller");
}

// Components that no scene of the game uses, registered so that data can name them.
void RegisterUnusedFramework(engine::data::TypeRegistry& types) {
    using namespace Quorvane::Infrastructure;
    // These share the registry with the types in use, so their names are taken and a new component
    // should not reuse one of them.
    types.Component<TestBindFactoryInstaller>("TestBindFactoryInstaller");
    types.Component<BootstrapInstaller>("BootstrapInstaller");
    types.Component<MainMenuSceneInstaller>("MainMenuSceneInstaller");
    types.Component<GameLogicInstaller>("GameLogicInstaller");
    types.Component<StateMachineInstaller>("StateMachineInstaller");
    types.Component<SceneEntities>("SceneEntities");
    types.Component<LevelEntryPoint>("LevelEntryPoint");
    types.Component<ForTest>("ForTest");
    // The only injection in this group; the other components here are registered by name alone.
    engine::di::RegisterInjection<&SceneEntities::Construct>();
    // The settings components that came before SettingsService.
    types.Component<Quorvane::Settings::DynamicResolutionOld>("DynamicResolutionOld");
    // Settings is both a namespace and a class inside it, hence the doubled name. The data name
    // carries no namespace, so it has to be unique across the whole game.
    types.Component<Quorvane::Settings::Settings>("Settings");
    types.Component<Quorvane::Settings::DevSettings>("DevSettings");
    // Binds a method to a text key made of the component's name and the method's. The key is a
    // plain string that the compiler does not check against the method, so after a rename the two
    // can drift apart unnoticed.
    engine::ui::BindableMethods::Register<&Quorvane::Settings::Settings::SwitchVibro>("Settings.SwitchVibro");
    engine::ui::BindableMethods::Register<&Quorvane::Settings::DevSettings::DevItems>("DevSettings.DevItems");
    engine::ui::BindableMethods::Register<&Quorvane::Settings::DevSettings::HighQuality>(
        "DevSettings.HighQuality");
}

// Covers the player's data, its components and, at the end, its input types.
void RegisterPlayer(engine::data::TypeRegistry& types) {
    using namespace Quorvane::Gameplay;
    // Records are the plain data types, such as configurations; Component is for what is attached
    // to game objects. The two calls are not interchangeable.
    types.Record<PlayerConfig>("PlayerConfig");
    types.Record<PlayerStaticData>("PlayerStaticData");
    types.Component<Player>("Player");
    types.Component<FPSController>("FPSController");
    types.Component<InteractAbility>("InteractAbility");
    types.Component<Inventory>("Inventory");
    types.Component<CameraFollower>("CameraFollower");
    types.Component<BasicRigidBodyPush>("BasicRigidBodyPush");
    // An enum is registered with the table from GroundTypeNames instead of a single name, so a new
    // ground type needs its entry in that table.
    types.Enum<GroundType>(GroundTypeNames());
    types.Record<FootstepsStaticData>("FootstepsStaticData");
    types.Component<FootstepPlayer>("FootstepPlayer");
    types.Component<Highlighter>("Highlighter");
    // The method itself is the template argument, and its parameter types say what is to be
    // injected. Construct must therefore stay accessible and have no overloads, as a second one
    // would make this expression ambiguous.
    engine::di::RegisterInjection<&Player::Construct>();
    engine::di::RegisterInjection<&FPSController::Construct>();
    engine::di::RegisterInjection<&InteractAbility::Construct>();
    // The input types keep their own list; a new one belongs there and not in this function.
    Quorvane::Input::RegisterInputTypes(types);
}

// Mixes single types with whole families. Items, mechanisms, world objects and sequences are
// listed in their own functions, so look there first for a type that seems to be absent.
void RegisterLevel(engine::data::TypeRegistry& types) {
    using namespace Quorvane::Gameplay;
    types.Record<Difficulty::DifficultyLevel>("DifficultyLevel");
    types.Record<Difficulty::DifficultyLevelStaticData>("DifficultyLevelStaticData");
    types.Component<LevelLogic>("LevelLogic");
    RegisterItemTypes(types);
    RegisterMechanismTypes(types);
    RegisterWorldObjectTypes(types);
    RegisterSequenceTypes(types);
    types.Component<EnvironmentCustomizer>("EnvironmentCustomizer");
    // Registering the component does not cover its Construct method; the two steps are separate,
    // and a component with dependencies needs both. LevelLogic and EnvironmentCustomizer have such
    // a pair.
    engine::di::RegisterInjection<&LevelLogic::Construct>();
    engine::di::RegisterInjection<&EnvironmentCustomizer::Construct>();
}

// Props that need nothing injected: each has its component line and no more. Should one gain a
// Construct method with dependencies, its injection has to be added as well.
void RegisterLevelProps(engine::data::TypeRegistry& types) {
    using namespace Quorvane::Gameplay;
    types.Component<DropCaller>("DropCaller");
    types.Component<PushCaller>("PushCaller");
    types.Component<FallingObject>("FallingObject");
    types.Component<FallingObjectPlaceholder>("FallingObjectPlaceholder");
    types.Component<DestructibleCrate>("DestructibleCrate");
}

// Draws on three namespaces: the windows and controls, the link buttons and the rating prompt. The
// larger families come first through their own functions.
void RegisterUI(engine::data::TypeRegistry& types) {
    Quorvane::UI::RegisterWindowTypes(types);
    Quorvane::UI::RegisterScreenViewTypes(types);
    Quorvane::UI::RegisterMenuTypes(types);
    Quorvane::UI::RegisterHelperTypes(types);
    // These belong to the Tools namespace but are registered along with the interface types.
    Quorvane::Tools::RegisterSceneUtilityTypes(types);
    types.Component<Quorvane::UI::LoadingScreen>("LoadingScreen");
    types.Component<Quorvane::UI::OnScreenPointerController>("OnScreenPointerController");
    types.Component<Quorvane::UI::OnScreenPointerObject>("OnScreenPointerObject");
    types.Component<Quorvane::UI::CameraRotationControl>("CameraRotationControl");
    types.Component<Quorvane::UI::UI_Button>("UI_Button");
    types.Component<Quorvane::UI::UI_ButtonRewardedAd>("UI_ButtonRewardedAd");
    types.Component<Quorvane::UI::PopUpEnabler>("PopUpEnabler");
    // The record shared by name with the link components below; it is data and so has no
    // injection.
    types.Record<Pellrune::Templates::UI::LinksConfig>("LinksConfig");
    types.Component<Pellrune::Templates::UI::JoinUsLink>("JoinUsLink");
    types.Component<Pellrune::Templates::UI::MoreGamesLink>("MoreGamesLink");
    // The plain UI_Button has no injection here; this rewarded variant has one of its own.
    engine::di::RegisterInjection<&Quorvane::UI::UI_ButtonRewardedAd::Construct>();
    types.Component<Pellrune::Meta::RateUs>("RateUs");
    engine::di::RegisterInjection<&Pellrune::Meta::RateUs::Construct>();
    // RateUs is set up in three ways: as a component, for injection, and with four methods open to
    // binding by name. The owner's name in each key keeps it apart from a method of the same name
    // on another component.
    engine::ui::BindableMethods::Register<&Pellrune::Meta::RateUs::OnClickRateUsButton>(
        "RateUs.OnClickRateUsButton");
    engine::ui::BindableMethods::Register<&Pellrune::Meta::RateUs::OnClickRateUs>("RateUs.OnClickRateUs");
    engine::ui::BindableMethods::Register<&Pellrune::Meta::RateUs::OnClickRateUsLater>(
        "RateUs.OnClickRateUsLater");
    engine::ui::BindableMethods::Register<&Pellrune::Meta::RateUs::SendAnalyticsData>(
        "RateUs.SendAnalyticsData");
}

// Two configuration records and two components, none of them with an injection registered here.
void RegisterServices(engine::data::TypeRegistry& types) {
    using namespace Pellrune::Templates::Tools;
    types.Record<InAppUpdateConfig>("InAppUpdateConfig");
    types.Record<Pellrune::Templates::Tools::CloudConfig>("CloudConfig");
    types.Component<InAppUpdater>("InAppUpdater");
    types.Component<Quorvane::Analytics_QV::ButtonClickAnalyticEventSender>("ButtonClickAnalyticEventSender");
}

// The two components of the game come with their injections; the types of the advertising SDK
// layer are left to its own function.
void RegisterAds(engine::data::TypeRegistry& types) {
    using namespace Quorvane::Ads;
    types.Component<ServiceAds::AdBannerEnabler>("AdBannerEnabler");
    types.Component<ServiceAds::OnDisableShowInterstitial>("OnDisableShowInterstitial");
    engine::di::RegisterInjection<&ServiceAds::AdBannerEnabler::Construct>();
    engine::di::RegisterInjection<&ServiceAds::OnDisableShowInterstitial::Construct>();
    Sdk::RegisterAdSdkTypes(types);
}

// Holds only the storage record. The save game types are registered separately by
// RegisterGameTypes.
void RegisterPersistence(engine::data::TypeRegistry& types) {
    types.Record<Pellrune::Templates::Utils::SaveData::StorageSecrets>("StorageSecrets");
}

}  // namespace

// The helpers above are local to this file, so one that is not called here has no effect. All of
// them write to the same registry, and it has to be filled before data that names these types is
// loaded.
void RegisterGameTypes(engine::data::TypeRegistry& types) {
    RegisterFramework(types);
    RegisterUnusedFramework(types);
    RegisterPlayer(types);
    RegisterLevel(types);
    RegisterLevelProps(types);
    // Enemies and the well have their own registration functions and are called directly, with no
    // helper in between.
    Quorvane::Gameplay::Enemies::RegisterEnemyTypes(types);
    Quorvane::Gameplay::Enemies::RegisterWellTypes(types);
    RegisterUI(types);
    Utils::SaveGame::RegisterSaveGameTypes(types);
    RegisterPersistence(types);
    RegisterServices(types);
    RegisterAds(types);
}

}  // namespace Latchkey
