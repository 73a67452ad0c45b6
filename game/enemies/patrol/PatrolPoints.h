#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/data/TypeRegistry.h"

namespace Quorvane::Gameplay::Enemies {

class PatrolWaypointMarker;

// One pursuer's waypoints in world space, visited in order or at random.
struct PatrolPoints {
    bool IsRandom = false;
    std::vector<glm::vec3> Points;

    // Replaces the points with the markers' world positions, in the order given.
    void WritePoints(const std::vector<PatrolWaypointMarker*>& markers);

    static void Describe(engine::data::Fields<PatrolPoints>& fields) {
        fields.Add("IsRandom", &PatrolPoints::IsRandom).Add("Points", &PatrolPoints::Points);
    }
};

}  // namespace Quorvane::Gameplay::Enemies
