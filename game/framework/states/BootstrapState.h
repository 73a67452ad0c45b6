/*
 * Holds what start-up needs across frames: the services it initializes, the runner that hosts its
 * coroutine and the cloud initializer it creates itself. Enter returns once the routine is
 * started, and the routine goes on through these members, so the object must stay alive until the
 * next state has been entered.
 */
#pragma once

#include <memory>

#include "engine/core/Routine.h"
#include "engine/di/Container.h"
#include "game/framework/settings/SettingsService.h"
#include "game/framework/states/IState.h"
#include "game/framework/tools/ICoroutineRunner.h"
#include "game/persistence/PersistentProgressService.h"
#include "game/player/input/InputService.h"
#include "game/services/ads/AdsService.h"
#include "game/services/analytics/AnalyticsService.h"
#include "game/services/cloud/CloudServicesInitializer.h"
#include "game/services/update/StoreInAppUpdater.h"
#include "game/ui/curtain/LoadingScreen.h"

namespace Quorvane::Infrastructure {
// A declaration is enough for a reference member; the source file includes the full class for its
// Enter template.
class GameStateMachine;
}

namespace Quorvane::Infrastructure::States {

// Start-up of the services, one step per frame, then the main menu.
class BootstrapState final : public GameState::IState {
public:
    using Dependencies =
        engine::di::Dependencies<GameStateMachine, Tools::ICoroutineRunner, UI::LoadingScreen,
                                 Settings::SettingsService, Ads::ServiceAds::AdsService,
                                 GameAnalytics::AnalyticsService,
                                 PersistentProgress::PersistentProgressService, Input::InputService>;
    // The parameters come in the order of the types in Dependencies, so a new service goes into
    // the same place in both lists.
    BootstrapState(GameStateMachine& stateMachine, Tools::ICoroutineRunner& coroutineRunner,
                   UI::LoadingScreen& loadingScreen, Settings::SettingsService& settingsService,
                   Ads::ServiceAds::AdsService& adsService, GameAnalytics::AnalyticsService& analyticsService,
                   PersistentProgress::PersistentProgressService& progressService,
                   Input::InputService& inputService)
        : _stateMachine(stateMachine),
          _coroutineRunner(coroutineRunner),
          _loadingScreen(&loadingScreen),
          _settingsService(settingsService),
          _adsService(adsService),
          _analyticsService(analyticsService),
          _progressService(progressService),
          _inputService(inputService) {}

    void Enter() override;
    void Exit() override;

private:
    engine::Routine Initializing();

    GameStateMachine& _stateMachine;
    Tools::ICoroutineRunner& _coroutineRunner;
    // Checked for null before use, so a missing screen skips the curtain and not the start-up.
    engine::Handle<UI::LoadingScreen> _loadingScreen;
    Settings::SettingsService& _settingsService;
    Ads::ServiceAds::AdsService& _adsService;
    GameAnalytics::AnalyticsService& _analyticsService;
    PersistentProgress::PersistentProgressService& _progressService;
    Input::InputService& _inputService;
    // Null until progress is initialized. A member, because the waiting lambda reads it through
    // this on later frames.
    std::unique_ptr<Pellrune::Templates::Tools::CloudServicesInitializer> _cloudServicesInitializer;
};

}  // namespace Quorvane::Infrastructure::States
