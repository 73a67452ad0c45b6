/*
 * Fills the project container in one pass: it checks the two scene objects it needs, binds the
 * services, then adds the game states through BindGameStates. Several services are bound under
 * more than one type, so one object answers requests for the class, its interface and IService.
 * The coroutine runner is an existing object that is passed on, not created here. It reaches the
 * settings service as an argument, the time mediator directly and other classes through the
 * container.
 */
#include "game/framework/infrastructure/GlobalInstaller.h"

#include "engine/core/Log.h"
#include "game/framework/assets/ResourcesAssetProvider.h"
#include "game/framework/infrastructure/GameLogic.h"
#include "game/framework/infrastructure/GameStateBindings.h"
#include "game/framework/logging/LoggingService.h"
#include "game/framework/scenes/SceneLoader.h"
#include "game/framework/settings/SettingsService.h"
#include "game/framework/states/GameStateMachine.h"
#include "game/framework/states/StateFactory.h"
#include "game/framework/staticdata/StaticDataService.h"
#include "game/level/difficulty/DifficultyLevelProvider.h"
#include "game/level/progress/LevelProgressService.h"
#include "game/persistence/PersistentProgressService.h"
#include "game/player/input/InputService.h"
#include "game/services/ads/AdsService.h"
#include "game/services/analytics/AnalyticsService.h"
#include "game/ui/curtain/LoadingScreen.h"
#include "game/ui/services/UIFactory.h"
#include "game/ui/services/WindowService.h"

namespace Quorvane::Infrastructure {

void GlobalInstaller::InstallBindings(engine::di::Container& container) {
    using namespace Quorvane::Services;
    using engine::di::IInitializable;

    Tools::CoroutineRunner* runner = _coroutineRunner.Get();
    engine::audio::AudioMixer* mixer = _audioMixer.Get();
    // Checked before the first binding, because both are dereferenced further down. If either is
    // missing the method logs an error and leaves having bound nothing, so the container gets no
    // half-filled set.
    if (!runner || !mixer) {
        engine::Log::Error("GlobalInstaller: the coroutine runner and the audio mixer must be set");
        return;
    }

    container.Bind<Stable::AssetManagement::ResourcesAssetProvider>()
        .As<Stable::AssetManagement::ResourcesAssetProvider, Stable::AssetManagement::IAssets, IService>();
    // SceneLoader takes an ICoroutineRunner, which is bound only further down, so nothing may ask
    // for a SceneLoader before this method has got that far.
    container.Bind<Stable::SceneManagement::SceneLoader>().AsSelf();
    container.Bind<GameLogic>().AsSelf();
    // Bound under the interface alone: a class has to ask for ILoggingService, since this entry
    // does not answer for LoggingService itself.
    container.Bind<Stable::Logging::LoggingService>().As<Stable::Logging::ILoggingService>().NonLazy();
    container.Bind<PersistentProgress::PersistentProgressService>()
        .As<PersistentProgress::PersistentProgressService, PersistentProgress::IPersistentProgressService,
            IService>()
        .NonLazy();
    container.Bind<StaticData::StaticDataService>()
        .As<StaticData::StaticDataService, StaticData::IStaticDataService, IService, IInitializable>()
        .NonLazy();
    container.Bind<UI::Services::WindowService>()
        .As<UI::Services::WindowService, UI::Services::IWindowService, IService>()
        .NonLazy();
    container.Bind<LevelProgress::LevelProgressService>()
        .As<LevelProgress::LevelProgressService, LevelProgress::ILevelProgressService>()
        .NonLazy();
    container.Bind<GameAnalytics::AnalyticsService>()
        .As<GameAnalytics::AnalyticsService, IService>()
        .NonLazy();
    container.Bind<Input::InputService>().As<Input::InputService, IService>().NonLazy();
    container.Bind<Ads::ServiceAds::AdsService>().As<Ads::ServiceAds::AdsService, IService>().NonLazy();
    // The runner and the mixer are handed over by reference, so both must outlive the settings
    // service.
    container.Bind<Settings::SettingsService>().AsSelf().WithArguments(*runner, *mixer);
    container.Bind<UI::LoadingScreen>().AsSelf().FromComponentInNewTemplate(_loadingScreenTemplate).NonLazy();
    container.Bind<Gameplay::Difficulty::DifficultyLevelProvider>().AsSelf();
    container.Bind<Tools::CoroutineRunner>()
        .As<Tools::CoroutineRunner, Tools::ICoroutineRunner>()
        .FromInstance(*runner)
        .NonLazy();
    // Owned by this installer and not bound, so no class can get it from the container. It works
    // on the same runner that was bound just above.
    _timeMediator = std::make_unique<Tools::TimeMediator>(*runner);
    container.Bind<UI::Services::UIFactory>().As<UI::Services::UIFactory, IService>();
    container.Bind<StateFactory>().AsSelf();
    // GameLogic, bound above, takes the GameStateMachine that this call binds, so it cannot be
    // built without this step.
    BindGameStates(container);

    engine::Log::Info("GlobalInstaller - All Service are Binded");
}

}  // namespace Quorvane::Infrastructure
