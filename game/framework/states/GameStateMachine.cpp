/*
 * Fills the table of states and starts the flow; the states must be added before the first Enter,
 * because looking up an absent class throws.
 */
#include "game/framework/states/GameStateMachine.h"

#include "game/framework/states/BootstrapState.h"
#include "game/framework/states/GameLoopState.h"
#include "game/framework/states/LoadLevelState.h"
#include "game/framework/states/LoadMainMenuState.h"

namespace Quorvane::Infrastructure {

void GameStateMachine::Initialize() {
    _states.clear();
    Add<States::BootstrapState>();
    Add<States::LoadMainMenuState>();
    Add<States::LoadLevelState>();
    Add<States::GameLoopState>();
    Enter<States::BootstrapState>();
}

}  // namespace Quorvane::Infrastructure
