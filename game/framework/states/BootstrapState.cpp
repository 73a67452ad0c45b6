/*
 * Runs start-up as a coroutine: Enter shows the curtain and starts Initializing, which waits for
 * progress and then for remote config before it starts analytics, the update check, ads and input.
 * Its last step enters the main menu state, and that change calls Exit.
 */
#include "game/framework/states/BootstrapState.h"

#include "engine/core/Log.h"
#include "game/framework/states/GameStateMachine.h"
#include "game/framework/states/LoadMainMenuState.h"

namespace Quorvane::Infrastructure::States {

void BootstrapState::Enter() {
    if (UI::LoadingScreen* curtain = _loadingScreen.Get())
        curtain->Show();
    _coroutineRunner.StartCoroutine(Initializing());
}

engine::Routine BootstrapState::Initializing() {
    co_await engine::NextFrame();

    engine::Log::Info("Initializing - Start");
    _progressService.Initialize();
    co_await engine::WaitUntil([this] { return _progressService.IsInitialized(); });

    engine::Log::Info("_progressService is Initialized");
    _cloudServicesInitializer = std::make_unique<Pellrune::Templates::Tools::CloudServicesInitializer>();
    // The routine goes no further until activation is reported, so the later services start with
    // the config active.
    co_await engine::WaitUntil([this] { return _cloudServicesInitializer->IsRemoteConfigActivated(); });

    engine::Log::Info("Initializing - RemoteConfig Activated");
    co_await engine::NextFrame();

    _analyticsService.Initialize();
    co_await engine::NextFrame();

    // The check keeps itself alive until its last answer.
    Pellrune::Templates::Tools::StoreInAppUpdater::Create()->Initialize();
    co_await engine::NextFrame();

    _adsService.Initialize();
    _inputService.Initialize();
    _stateMachine.Enter<LoadMainMenuState>();
}

void BootstrapState::Exit() {
    // Runs before the menu state's Enter, when progress is already initialized.
    _settingsService.ApplySettings();
}

}  // namespace Quorvane::Infrastructure::States
