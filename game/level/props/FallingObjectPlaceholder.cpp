/*
 * Gathers a group of falling props once at creation and passes a single request on to each of
 * them.
 */
#include "game/level/props/FallingObjectPlaceholder.h"

#include "engine/core/GameObject.h"

namespace Quorvane::Gameplay {

void FallingObjectPlaceholder::OnCreate() {
    // A configured list wins outright; children are not added to it.
    if (!_fallingObjects.empty())
        return;
    for (FallingObject* fallingObject : GetGameObject().GetComponentsInChildren<FallingObject>(true))
        _fallingObjects.emplace_back(fallingObject);
}

void FallingObjectPlaceholder::PutItBack() {
    for (const engine::Handle<FallingObject>& fallingObject : _fallingObjects) {
        if (fallingObject)
            fallingObject->GetBack();
    }
}

}  // namespace Quorvane::Gameplay
