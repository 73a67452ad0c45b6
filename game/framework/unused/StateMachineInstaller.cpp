/*
 * Forwards the container to BindGameStates, which holds the bindings, so none are listed here.
 */
#include "game/framework/unused/StateMachineInstaller.h"

#include "game/framework/infrastructure/GameStateBindings.h"

namespace Quorvane::Infrastructure {

void StateMachineInstaller::InstallBindings(engine::di::Container& container) {
    BindGameStates(container);
}

}  // namespace Quorvane::Infrastructure
