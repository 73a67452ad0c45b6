/*
 * Covers the stretch between choosing a scene and playing it. The load ends in a callback that
 * captures this object, so the state must outlive the load, and it stays current until OnLoaded
 * moves the flow on. The UI root is made before that move because GameLoopState may open windows
 * as soon as it is entered.
 */
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "game/framework/scenes/SceneLoader.h"
#include "game/framework/states/IState.h"
#include "game/level/difficulty/DifficultyLevelProvider.h"
#include "game/level/progress/LevelProgressService.h"
#include "game/ui/curtain/LoadingScreen.h"
#include "game/ui/services/UIFactory.h"

namespace Quorvane::Infrastructure {
class GameStateMachine;
}

namespace Quorvane::Infrastructure::States {

// Starts a new game: fresh days, the curtain, the level scene, then the level loop.
class LoadLevelState final : public GameState::IPayloadedState<std::string> {
public:
    using Dependencies = engine::di::Dependencies<
        GameStateMachine, Stable::SceneManagement::SceneLoader, UI::Services::UIFactory, UI::LoadingScreen,
        Services::LevelProgress::LevelProgressService, Gameplay::Difficulty::DifficultyLevelProvider>;
    LoadLevelState(GameStateMachine& stateMachine, Stable::SceneManagement::SceneLoader& sceneLoader,
                   UI::Services::UIFactory& uiFactory, UI::LoadingScreen& loadingScreen,
                   Services::LevelProgress::LevelProgressService& levelProgressService,
                   Gameplay::Difficulty::DifficultyLevelProvider& difficultyLevelProvider)
        : _stateMachine(stateMachine),
          _sceneLoader(sceneLoader),
          _uiFactory(uiFactory),
          _loadingScreen(&loadingScreen),
          _levelProgressService(levelProgressService),
          _difficultyLevelProvider(difficultyLevelProvider) {}

    // Only entered with a scene name; the state machine refuses Enter<LoadLevelState>() without one.
    void Enter() override;
    // While this state is current the machine ignores a further Enter, even with another scene
    // name, so a load under way is not restarted.
    void Enter(std::string sceneName) override;
    // Runs inside OnLoaded's change of state, before GameLoopState is entered.
    void Exit() override;
    void InitUIRoot() { _uiFactory.CreateUIRoot(); }

private:
    void OnLoaded();

    GameStateMachine& _stateMachine;
    Stable::SceneManagement::SceneLoader& _sceneLoader;
    UI::Services::UIFactory& _uiFactory;
    // Tested for null at each use, so a level also loads without a curtain.
    engine::Handle<UI::LoadingScreen> _loadingScreen;
    Services::LevelProgress::LevelProgressService& _levelProgressService;
    Gameplay::Difficulty::DifficultyLevelProvider& _difficultyLevelProvider;
};

}  // namespace Quorvane::Infrastructure::States
