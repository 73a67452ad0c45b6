/*
 * Highlights a standing door while it is aimed at and, on interaction, turns it into a falling
 * physics body, calls the enemies to it and removes this component, so it can fall only once.
 */
#include "game/level/doors/BrokenDoor.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/framework/constants/LayerConstants.h"
#include "game/level/ItemHandler.h"
#include "game/level/props/EnemyCaller.h"

namespace Quorvane::Gameplay {

void BrokenDoor::OnCreate() {
    if (!_highlighter)
        _highlighter = GetGameObject().GetComponentInChildren<Highlighter>(true);
    _rigidbody = GetGameObject().GetComponent<engine::physics::Rigidbody>();
}

void BrokenDoor::OnHoverEnter() {
    if (Highlighter* highlighter = _highlighter.Get())
        highlighter->SetOutlineHighlight(true, Highlighter::kAimedOutlineColor);
}

void BrokenDoor::OnHoverExit() {
    if (Highlighter* highlighter = _highlighter.Get())
        highlighter->SetOutlineHighlight(false, Highlighter::kItemOutlineColor);
}

void BrokenDoor::Interact() {
    GetGameObject().SetLayer(Constants::LayerConstants::Pushed);
    // A kinematic body ignores gravity and forces; clearing the flag is what lets the door fall.
    if (engine::physics::Rigidbody* body = _rigidbody.Get())
        body->SetIsKinematic(false);
    // Called before the physics has moved the door, so the position given is where it stood.
    EnemyCaller::CallEnemy(GetTransform().Position());
    // No hover exit reaches a removed component: the outline would stay on the fallen door.
    OnHoverExit();
    GetWorld().Destroy(*this);
}

}  // namespace Quorvane::Gameplay
