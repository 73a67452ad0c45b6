/*
 * Brackets play in a level: Enter starts the dynamic DPI and Exit stops it, so the two calls must
 * stay paired when either is changed. The other effects of Enter are not undone here.
 */
#pragma once

#include "engine/di/Container.h"
#include "game/framework/settings/SettingsService.h"
#include "game/framework/states/IState.h"
#include "game/level/difficulty/DifficultyLevelProvider.h"
#include "game/ui/services/WindowService.h"

namespace Quorvane::Infrastructure::States {

// The level loop: the adaptive render scale runs, game time runs, the days window opens.
class GameLoopState final : public GameState::IState {
public:
    using Dependencies = engine::di::Dependencies<Settings::SettingsService, UI::Services::WindowService,
                                                  Gameplay::Difficulty::DifficultyLevelProvider>;
    GameLoopState(Settings::SettingsService& settingsService, UI::Services::WindowService& windowService,
                  Gameplay::Difficulty::DifficultyLevelProvider& difficultyLevelProvider)
        : _settingsService(settingsService),
          _windowService(windowService),
          _difficultyLevelProvider(difficultyLevelProvider) {}

    void Enter() override;
    // The state machine calls this before the next state's Enter, so the scaling has been stopped
    // when that state begins its work.
    void Exit() override { _settingsService.DynamicDPIStop(); }

private:
    Settings::SettingsService& _settingsService;
    UI::Services::WindowService& _windowService;
    // GhostMode is read at each Enter, so a later change counts from the next entry.
    Gameplay::Difficulty::DifficultyLevelProvider& _difficultyLevelProvider;
};

}  // namespace Quorvane::Infrastructure::States
