/*
 * Keeps at most one item in the player's hand and raises a static event when that changes. Picking
 * up fills the hand, while throwing, dropping and using up all end in EmptyHand, so the item
 * handle, the event and the item camera are reset in one place. Throwing and dropping share Throw
 * and differ only in the direction they pass.
 */
#include "game/player/Inventory.h"

#include "engine/core/World.h"
#include "game/level/Item.h"
#include "game/player/Player.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/AnalyticsConsts.h"

namespace Quorvane::Gameplay {
namespace {

using Analytics_QV::Analytics;
using Constants::AnalyticsConsts;

}  // namespace

void Inventory::Describe(engine::data::Fields<Inventory>& fields) {
    fields.Add("_hand", &Inventory::_hand)
        .Add("_itemCamera", &Inventory::_itemCamera)
        .Add("_player", &Inventory::_player);
}

void Inventory::AddItem(Item& item) {
    // Emptying the hand turns the camera off and raises false, so this must come before the camera
    // is switched on.
    if (_item)
        ThrowItem();
    SetItemCamera(true);
    _item = &item;
    if (engine::Transform* hand = _hand.Get())
        item.Pickup(*hand);
    Analytics::LogEvent(AnalyticsConsts::Event_ItemPickedUp, item.KeyID());
    OnItemPickedUp.Raise(true);
}

void Inventory::RemoveItem(bool needDestroy) {
    Item* item = _item.Get();
    if (!item)
        return;
    Analytics::LogEvent(AnalyticsConsts::Event_ItemDestroyed, item->KeyID());
    if (needDestroy)
        GetWorld().Destroy(item->GetGameObject());
    EmptyHand();
}

void Inventory::ThrowItem() {
    // Without a player or an eye camera the object's own forward direction is used.
    const Player* player = _player.Get();
    const engine::Transform* eyes = player ? player->PlayerEyesCamera() : nullptr;
    Throw(eyes ? eyes->Forward() : GetTransform().Forward());
}

void Inventory::DropItem() {
    Throw(glm::vec3(0.0f));
}

void Inventory::Throw(const glm::vec3& direction) {
    Item* item = _item.Get();
    if (!item)
        return;
    const float length = glm::length(direction);
    // The zero vector from DropItem has length 0 and is not divided, which would give NaN.
    item->Throw(length > 1e-5f ? direction / length : glm::vec3(0.0f));
    EmptyHand();
}

void Inventory::EmptyHand() {
    // Cleared before the event, so a listener that calls GetItem gets null.
    _item = nullptr;
    OnItemPickedUp.Raise(false);
    SetItemCamera(false);
}

void Inventory::SetItemCamera(bool on) const {
    if (engine::GameObject* camera = _itemCamera.Get(); camera && camera->ActiveSelf() != on)
        camera->SetActive(on);
}

}  // namespace Quorvane::Gameplay
