/*
 * Registers the four game states and their machine in the container; GlobalInstaller calls this as
 * its last binding step.
 */
#include "game/framework/infrastructure/GameStateBindings.h"

#include "game/framework/states/BootstrapState.h"
#include "game/framework/states/GameLoopState.h"
#include "game/framework/states/GameStateMachine.h"
#include "game/framework/states/LoadLevelState.h"
#include "game/framework/states/LoadMainMenuState.h"

namespace Quorvane::Infrastructure {

void BindGameStates(engine::di::Container& container) {
    container.Bind<States::BootstrapState>().AsSelf().NonLazy();
    container.Bind<States::LoadMainMenuState>().AsSelf().NonLazy();
    container.Bind<States::LoadLevelState>().AsSelf().NonLazy();
    container.Bind<States::GameLoopState>().AsSelf().NonLazy();
    // Bound under its own type for classes such as GameLogic, which take it by reference, and
    // under IInitializable for the container's start-up.
    container.Bind<GameStateMachine>().As<GameStateMachine, engine::di::IInitializable>();
}

}  // namespace Quorvane::Infrastructure
