#include "game/enemies/patrol/PatrolPointsWriter.h"

#include "engine/core/GameObject.h"
#include "game/enemies/patrol/PatrolWaypointMarker.h"

namespace Quorvane::Gameplay::Enemies {

// Records load as shared constants; this tool is the one writer, so that the pursuers sharing the
// record see the new points at once.
void PatrolPointsWriter::WritePoints() {
    if (!_patrolPoints)
        return;
    const std::vector<PatrolWaypointMarker*> markers =
        GetGameObject().GetComponentsInChildren<PatrolWaypointMarker>(true);
    std::const_pointer_cast<PatrolPoints>(_patrolPoints)->WritePoints(markers);
}

}  // namespace Quorvane::Gameplay::Enemies
