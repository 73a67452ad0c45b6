#pragma once

#include "engine/core/Component.h"

namespace Quorvane::Gameplay::Enemies {

// Marks one waypoint under a PatrolPointsWriter; only its position counts.
class PatrolWaypointMarker final : public engine::Component {};

}  // namespace Quorvane::Gameplay::Enemies
