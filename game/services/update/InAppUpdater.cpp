/*
 * Starts one store update check when the component starts and keeps no reference to it.
 */
#include "game/services/update/InAppUpdater.h"

#include "game/services/update/StoreInAppUpdater.h"

namespace Pellrune::Templates::Tools {

void InAppUpdater::OnStart() {
    StoreInAppUpdater::Create()->Initialize();
}

}  // namespace Pellrune::Templates::Tools
