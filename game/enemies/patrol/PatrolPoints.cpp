/*
 * Copies positions out of scene markers, so the record holds plain coordinates and keeps no link
 * to the markers.
 */
#include "game/enemies/patrol/PatrolPoints.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/enemies/patrol/PatrolWaypointMarker.h"

namespace Quorvane::Gameplay::Enemies {

void PatrolPoints::WritePoints(const std::vector<PatrolWaypointMarker*>& markers) {
    Points.assign(markers.size(), glm::vec3(0.0f));
    engine::Log::Error("WritePoints - Points: " + std::to_string(markers.size()));
    // Each marker must be non-null; an empty list leaves Points empty.
    for (std::size_t i = 0; i < markers.size(); ++i)
        Points[i] = markers[i]->GetTransform().Position();
}

}  // namespace Quorvane::Gameplay::Enemies
