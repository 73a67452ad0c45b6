/*
 * Sends Ruv's position at the moment of the call to the listening pursuers.
 */
#include "game/enemies/Ruv.h"

#include "engine/core/Transform.h"
#include "game/level/props/EnemyCaller.h"

namespace Quorvane::Gameplay::Enemies {

void Ruv::CallZelvra() {
    EnemyCaller::CallEnemy(GetTransform().Position());
}

}  // namespace Quorvane::Gameplay::Enemies
