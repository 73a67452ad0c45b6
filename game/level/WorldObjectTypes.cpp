/*
 * Registers the door, hiding and interaction components, and the posture enum, with the type
 * registry under fixed text names.
 */
#include "game/level/WorldObjectTypes.h"

#include "game/level/doors/BrokenDoor.h"
#include "game/level/doors/Door.h"
#include "game/level/doors/DoorOpenAnalyticsSender.h"
#include "game/level/hiding/BodyPostureType.h"
#include "game/level/hiding/HidePlace.h"
#include "game/level/interactables/SimpleInteract.h"

namespace Quorvane::Gameplay {

void RegisterWorldObjectTypes(engine::data::TypeRegistry& types) {
    // Each posture is paired with its name by hand, so a value added to the enum has no name in
    // the registry until it gets an entry here.
    types.Enum<BodyPostureType>({{"Standing", BodyPostureType::Standing},
                                 {"Sitting", BodyPostureType::Sitting},
                                 {"Lying", BodyPostureType::Lying}});
    types.Component<Door>("Door");
    types.Component<BrokenDoor>("BrokenDoor");
    types.Component<DoorOpenAnalyticsSender>("DoorOpenAnalyticsSender");
    types.Component<HidePlace>("HidePlace");
    types.Component<SimpleInteract>("SimpleInteract");
}

}  // namespace Quorvane::Gameplay
