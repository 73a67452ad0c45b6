/*
 * Finds what the player looks at, tracks it from frame to frame and uses it on a press. OnUpdate
 * casts from the eyes, lets ChangeAim send the enter and exit calls when the result differs, then
 * calls the current object's hover and, if pressed, Use. A weak handle and a raw interface pointer
 * describe the same object, and the pointer may be followed only while the handle is alive. While
 * the player is locked the aim stays as it was.
 */
#include "game/player/InteractAbility.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "game/level/Item.h"
#include "game/level/ItemHandler.h"
#include "game/level/handlers/PutToInstalledViewItemInstaller.h"
#include "game/player/Inventory.h"
#include "game/player/Player.h"

namespace Quorvane::Gameplay {
namespace {

// Returns the component instead of the interface, because a weak handle can watch only the former.
// If several components qualify, the first in the object's order wins.
engine::Component* FindInteractable(const engine::GameObject* object) {
    if (!object)
        return nullptr;
    for (const auto& component : object->Components()) {
        if (dynamic_cast<IInteractable*>(component.get()))
            return component.get();
    }
    return nullptr;
}

}  // namespace

void InteractAbility::Describe(engine::data::Fields<InteractAbility>& fields) {
    fields.Add("_radius", &InteractAbility::_radius)
        .Add("Player", &InteractAbility::_player)
        .Add("Inventory", &InteractAbility::_inventory);
}

void InteractAbility::OnCreate() {
    if (const Gameplay::Player* player = _player.Get())
        _playerEyesCamera = player->PlayerEyesCamera();
}

void InteractAbility::OnStart() {
    // The config is read here once, so SetConfig has to come before the start.
    _interactDistance = _playerConfig.InteractDistance;
    _interactLayers = _playerConfig.InteractLayers;
}

void InteractAbility::OnUpdate() {
    const Gameplay::Player* player = _player.Get();
    if (!player || player->IsLocked)
        return;
    engine::Component* aimed = CastForInteractable();
    // A destroyed object leaves the handle null, which equals a cast that found nothing; without
    // the flag that loss would go unnoticed and the display would keep its label.
    const bool lostToDestruction = _hasCurrent && !_currentComponent;
    if (aimed != _currentComponent.Get() || lostToDestruction)
        ChangeAim(aimed);
    engine::Component* current = _currentComponent.Get();
    if (!current)
        return;
    _currentInteractable->OnHoverStay();
    // The handle is tested again because OnHoverStay may have destroyed the object, and current
    // would then dangle.
    if (_input && _input->IsInteractedThisFrame() && _currentComponent)
        Use(*current);
}

engine::Component* InteractAbility::CastForInteractable() const {
    const engine::Transform* eyes = _playerEyesCamera.Get();
    if (!eyes)
        return nullptr;
    const auto hit = engine::physics::Physics::SphereCast(
        eyes->Position(), _radius, glm::normalize(eyes->Forward()), _interactDistance, _interactLayers);
    if (!hit)
        return nullptr;
    // The hit object itself comes first, so a usable part of a larger body wins over the body it
    // belongs to.
    if (engine::Component* own = FindInteractable(hit->gameObject))
        return own;
    return FindInteractable(hit->bodyObject);
}

void InteractAbility::ChangeAim(engine::Component* aimed) {
    if (_hasCurrent) {
        // A destroyed object is not told; the display still hears that the aim is gone.
        if (_currentComponent)
            _currentInteractable->OnHoverExit();
        // Cleared before the event, so a listener that asks for the current object gets null.
        // Going straight from one object to another raises both events, first the loss and then
        // the new label.
        _currentComponent = nullptr;
        _currentInteractable = nullptr;
        _hasCurrent = false;
        OnAbilityToInteractChanged.Raise(false, "");
    }
    if (!aimed)
        return;
    _currentComponent = aimed;
    // Cannot be null: CastForInteractable returns only components that passed this same cast.
    _currentInteractable = dynamic_cast<IInteractable*>(aimed);
    _hasCurrent = true;
    _currentInteractable->OnHoverEnter();
    OnAbilityToInteractChanged.Raise(true, _currentInteractable->GetLabel());
}

// The kinds are tried in order and the first match decides. The held item is null when there is no
// inventory, and TryUse is called even so.
void InteractAbility::Use(engine::Component& aimed) {
    Gameplay::Inventory* inventory = _inventory.Get();
    Item* held = inventory ? inventory->GetItem() : nullptr;
    if (auto* installer = dynamic_cast<PutToInstalledViewItemInstaller*>(&aimed)) {
        // The installer keeps the item on show in the world.
        if (installer->TryUse(held) && inventory)
            inventory->RemoveItem(false);
    } else if (auto* handler = dynamic_cast<ItemHandler*>(&aimed)) {
        if (handler->TryUse(held) && handler->IsNeedRemoveAfterOpen() && inventory)
            inventory->RemoveItem(true);
    } else if (auto* item = dynamic_cast<Item*>(&aimed)) {
        if (inventory)
            inventory->AddItem(*item);
    } else {
        _currentInteractable->Interact();
    }
}

}  // namespace Quorvane::Gameplay
