#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"
#include "game/level/items/StashType.h"

namespace Quorvane::Gameplay {

// One spot where an item may lie at the start of a game. Colour and size only draw it in editors.
class Stash : public engine::Component {
public:
    StashType GetStashType() const { return _stashType; }

    static void Describe(engine::data::Fields<Stash>& fields) {
        fields.Add("_stashType", &Stash::_stashType)
            .Add("_gizmoColor", &Stash::_gizmoColor)
            .Add("_size", &Stash::_size);
    }

private:
    StashType _stashType = StashType::Small;
    glm::vec4 _gizmoColor{0.0f, 1.0f, 1.0f, 0.5f};
    float _size = 0.4f;
};

}  // namespace Quorvane::Gameplay
