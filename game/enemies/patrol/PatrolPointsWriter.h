#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"
#include "game/enemies/patrol/PatrolPoints.h"

namespace Quorvane::Gameplay::Enemies {

// A level-building tool: writes the markers under its object into its waypoint record.
class PatrolPointsWriter final : public engine::Component {
public:
    void WritePoints();

    static void Describe(engine::data::Fields<PatrolPointsWriter>& fields) {
        fields.Add("_patrolPoints", &PatrolPointsWriter::_patrolPoints);
    }

private:
    std::shared_ptr<const PatrolPoints> _patrolPoints;
};

}  // namespace Quorvane::Gameplay::Enemies
