/*
 * Registers the base mechanism and its four specialised variants as components, each under a
 * string equal to its class name.
 */
#include "game/level/mechanisms/MechanismTypes.h"

#include "game/level/mechanisms/BaseConstructor.h"
#include "game/level/mechanisms/BathConstructor.h"
#include "game/level/mechanisms/EscapeConstructor.h"
#include "game/level/mechanisms/OldWellConstructor.h"
#include "game/level/mechanisms/SecretDoorConstructor.h"

namespace Quorvane::Gameplay {

void RegisterMechanismTypes(engine::data::TypeRegistry& types) {
    // The base type is registered in its own right, so a mechanism without special behaviour can
    // use it directly.
    types.Component<BaseConstructor>("BaseConstructor");
    types.Component<BathConstructor>("BathConstructor");
    types.Component<EscapeConstructor>("EscapeConstructor");
    types.Component<OldWellConstructor>("OldWellConstructor");
    types.Component<SecretDoorConstructor>("SecretDoorConstructor");
}

}  // namespace Quorvane::Gameplay
