/*
 * Enters the pursuers' data records and components in the type registry, each under a string name.
 * Records are the plain data structs, and components are the parts that sit on game objects. The
 * fields themselves are listed by the types' own Describe functions, so a new field is added there
 * and only a new type needs a line here.
 */
#include "game/enemies/EnemyTypes.h"

#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyAnimationEventHandler.h"
#include "game/enemies/EnemyStaticData.h"
#include "game/enemies/IKControl.h"
#include "game/enemies/Ruv.h"
#include "game/enemies/Zelvra.h"
#include "game/enemies/data/EnemyPhrasesStaticData.h"
#include "game/enemies/detection/PlayerDetector.h"
#include "game/enemies/movement/DoorChecker.h"
#include "game/enemies/movement/EnemyMovement.h"
#include "game/enemies/movement/NavMeshEnemyMovement.h"
#include "game/enemies/movement/NavMeshMovement.h"
#include "game/enemies/patrol/PatrolPoints.h"
#include "game/enemies/patrol/PatrolPointsWriter.h"
#include "game/enemies/patrol/PatrolWaypointMarker.h"
#include "game/enemies/sound/EnemyVoice.h"
#include "game/enemies/sound/FootStepSystem.h"

namespace Quorvane::Gameplay::Enemies {

// The strings do not follow the C++ names: renaming a class leaves its registered name as it was.
void RegisterEnemyTypes(engine::data::TypeRegistry& types) {
    types.Record<EnemyConfig>("EnemyConfig");
    types.Record<PlayerDetectorConfig>("PlayerDetectorConfig");
    types.Record<EnemyStaticData>("EnemyStaticData");
    types.Record<EnemyPhrasesStaticData>("EnemyPhrasesStaticData");
    types.Record<PatrolPoints>("PatrolPoints");
    types.Component<Enemy>("Enemy");
    // Ruv and Zelvra inherit Enemy's Describe template, so a field added there reaches all three
    // types.
    types.Component<Ruv>("Ruv");
    types.Component<Zelvra>("Zelvra");
    types.Component<EnemyAnimationEventHandler>("EnemyAnimationEventHandler");
    types.Component<EnemyVoice>("EnemyVoice");
    types.Component<FootStepSystem>("FootStepSystem");
    types.Component<IKControl>("IKControl");
    types.Component<PlayerDetector>("PlayerDetector");
    types.Component<EnemyMovement>("EnemyMovement");
    types.Component<DoorChecker>("DoorChecker");
    types.Component<NavMeshEnemyMovement>("NavMeshEnemyMovement");
    types.Component<NavMeshMovement>("NavMeshMovement");
    types.Component<PatrolWaypointMarker>("PatrolWaypointMarker");
    types.Component<PatrolPointsWriter>("PatrolPointsWriter");
}

}  // namespace Quorvane::Gameplay::Enemies
