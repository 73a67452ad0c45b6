#pragma once

#include "engine/di/Container.h"

namespace Quorvane::Infrastructure {

class GameStateMachine;

// How the interface starts a game and leaves it.
class GameLogic {
public:
    using Dependencies = engine::di::Dependencies<GameStateMachine>;
    explicit GameLogic(GameStateMachine& stateMachine) : _stateMachine(stateMachine) {}

    void LoadLevel();
    void ExitToMainMenu();

private:
    GameStateMachine& _stateMachine;
};

}  // namespace Quorvane::Infrastructure
