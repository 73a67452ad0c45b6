#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"

namespace Quorvane::Gameplay {

class Item;
class Player;

// The single item in the player's hand, drawn by its own camera while held.
class Inventory final : public engine::Component {
public:
    // True after a pick-up, false whenever the hand is emptied.
    inline static engine::Event<bool> OnItemPickedUp;

    Item* GetItem() const { return _item.Get(); }
    engine::Transform* Hand() const { return _hand.Get(); }

    // Takes the item into the hand; one already held is thrown first.
    void AddItem(Item& item);
    // The held item is used up by a lock or socket, and destroyed when asked.
    void RemoveItem(bool needDestroy);
    // Along the eye point's forward direction.
    void ThrowItem();
    // Straight down, without a push.
    void DropItem();
    void OnDropItem() { ThrowItem(); }
    void PlayItemAnim(const std::string& /*name*/) {}

    static void Describe(engine::data::Fields<Inventory>& fields);

private:
    void Throw(const glm::vec3& direction);
    void EmptyHand();
    void SetItemCamera(bool on) const;

    engine::Handle<engine::Transform> _hand;
    engine::Handle<Item> _item;
    engine::Handle<engine::GameObject> _itemCamera;
    engine::Handle<Player> _player;
};

}  // namespace Quorvane::Gameplay
