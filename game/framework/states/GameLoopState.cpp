/*
 * Entering the level starts the dynamic DPI, applies the quality level and unpauses time; the two
 * windows open only outside ghost mode, the backing first.
 */
#include "game/framework/states/GameLoopState.h"

#include "game/framework/tools/TimeMediator.h"

namespace Quorvane::Infrastructure::States {

void GameLoopState::Enter() {
    _settingsService.DynamicDPIStart();
    _settingsService.ApplyQualityLevel();
    Tools::TimeMediator::Unpause();
    if (_difficultyLevelProvider.GhostMode)
        return;
    _windowService.Open(UI::Windows::WindowId::BlackBacking);
    _windowService.Open(UI::Windows::WindowId::Gotcha);
}

}  // namespace Quorvane::Infrastructure::States
