/*
 * Turns two interface requests into state changes on the one state machine it was given; what each
 * change sets off is left to the state entered.
 */
#include "game/framework/infrastructure/GameLogic.h"

#include <string>

#include "game/framework/scenes/SceneNames.h"
#include "game/framework/states/GameStateMachine.h"
#include "game/framework/states/LoadLevelState.h"
#include "game/framework/states/LoadMainMenuState.h"

namespace Quorvane::Infrastructure {

void GameLogic::LoadLevel() {
    // Naming std::string as the payload type turns the constant "Active_Level" into an owned
    // string.
    _stateMachine.Enter<States::LoadLevelState, std::string>(Constants::SceneNames::ActiveLevel);
}

void GameLogic::ExitToMainMenu() {
    _stateMachine.Enter<States::LoadMainMenuState>();
}

}  // namespace Quorvane::Infrastructure
