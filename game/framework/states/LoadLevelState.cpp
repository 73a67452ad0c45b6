/*
 * Entering with a scene name replaces the level progress, shows the curtain and requests the
 * scene. The load callback creates the UI root and enters the game loop, and that change runs
 * Exit, which hides the curtain and logs the event.
 */
#include "game/framework/states/LoadLevelState.h"

#include "engine/core/Log.h"

#include "game/framework/states/GameLoopState.h"
#include "game/framework/states/GameStateMachine.h"
#include "game/services/analytics/Analytics.h"

namespace Quorvane::Infrastructure::States {

void LoadLevelState::Enter() {
    engine::Log::Error("LoadLevelState: entered without a scene name; nothing loads");
}

void LoadLevelState::Enter(std::string sceneName) {
    // Replaced before the load is requested, so the new scene does not start on the previous
    // game's progress.
    _levelProgressService.SetProgress(
        std::make_shared<Data::LocalPlayerProgress>(_difficultyLevelProvider.Difficulty().Days));
    if (UI::LoadingScreen* curtain = _loadingScreen.Get())
        curtain->Show();
    _sceneLoader.Load(
        sceneName, [this] { OnLoaded(); }, engine::LoadSceneMode::Single);
}

void LoadLevelState::OnLoaded() {
    _uiFactory.CreateUIRoot();
    _stateMachine.Enter<GameLoopState>();
}

void LoadLevelState::Exit() {
    if (UI::LoadingScreen* curtain = _loadingScreen.Get())
        curtain->Hide();
    Analytics_QV::Analytics::LogEvent("level_loaded");
}

}  // namespace Quorvane::Infrastructure::States
