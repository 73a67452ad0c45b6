#pragma once

#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "game/framework/scenes/SceneLoader.h"
#include "game/framework/states/IState.h"
#include "game/ui/curtain/LoadingScreen.h"
#include "game/ui/services/UIFactory.h"

namespace Quorvane::Infrastructure {
class GameStateMachine;
}

namespace Quorvane::Infrastructure::States {

// Loads the main menu alone; the curtain, if shown, comes down once it is there.
class LoadMainMenuState final : public GameState::IState {
public:
    using Dependencies = engine::di::Dependencies<GameStateMachine, UI::Services::UIFactory,
                                                  Stable::SceneManagement::SceneLoader, UI::LoadingScreen>;
    LoadMainMenuState(GameStateMachine& stateMachine, UI::Services::UIFactory& uiFactory,
                      Stable::SceneManagement::SceneLoader& sceneLoader, UI::LoadingScreen& loadingScreen)
        : _stateMachine(stateMachine),
          _uiFactory(uiFactory),
          _sceneLoader(sceneLoader),
          _loadingScreen(&loadingScreen) {}

    void Enter() override;
    void Exit() override { _uiFactory.CleanUp(); }

private:
    void OnLoaded();

    // Taken as every state takes it; this one never moves the machine on itself.
    [[maybe_unused]] GameStateMachine& _stateMachine;
    UI::Services::UIFactory& _uiFactory;
    Stable::SceneManagement::SceneLoader& _sceneLoader;
    engine::Handle<UI::LoadingScreen> _loadingScreen;
};

}  // namespace Quorvane::Infrastructure::States
