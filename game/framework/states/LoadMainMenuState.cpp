/*
 * Loads the menu scene and creates the UI root before hiding the curtain, so the curtain still
 * covers the scene while the root is made.
 */
#include "game/framework/states/LoadMainMenuState.h"

#include "game/framework/scenes/SceneNames.h"

namespace Quorvane::Infrastructure::States {

void LoadMainMenuState::Enter() {
    _sceneLoader.Load(
        Constants::SceneNames::MainMenu, [this] { OnLoaded(); }, engine::LoadSceneMode::Single);
}

void LoadMainMenuState::OnLoaded() {
    _uiFactory.CreateUIRoot();
    if (UI::LoadingScreen* curtain = _loadingScreen.Get())
        curtain->Hide();
}

}  // namespace Quorvane::Infrastructure::States
