#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"
#include "game/level/props/FallingObject.h"

namespace Quorvane::Gameplay {

// A group of falling props with the trigger volume that pursuers touch; a pursuer walking in puts
// them all back. With no list given, the group is every falling object among its children.
class FallingObjectPlaceholder final : public engine::Component {
public:
    void OnCreate() override;

    void PutItBack();

    const std::vector<engine::Handle<FallingObject>>& FallingObjects() const { return _fallingObjects; }

    static void Describe(engine::data::Fields<FallingObjectPlaceholder>& fields) {
        fields.Add("_fallingObjects", &FallingObjectPlaceholder::_fallingObjects);
    }

private:
    std::vector<engine::Handle<FallingObject>> _fallingObjects;
};

}  // namespace Quorvane::Gameplay
