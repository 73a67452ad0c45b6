/*
 * Registers four level sequence components with the type registry, each under a string equal to
 * its class name, so they can be created from data.
 */
#include "game/level/sequences/SequenceTypes.h"

#include "game/level/sequences/LightsFuse.h"
#include "game/level/sequences/MysticRoom.h"
#include "game/level/sequences/SubLevelLoader.h"
#include "game/level/sequences/Tutorial.h"

namespace Quorvane::Gameplay {

void RegisterSequenceTypes(engine::data::TypeRegistry& types) {
    types.Component<Tutorial>("Tutorial");
    types.Component<SubLevelLoader>("SubLevelLoader");
    types.Component<MysticRoom>("MysticRoom");
    types.Component<LightsFuse>("LightsFuse");
}

}  // namespace Quorvane::Gameplay
