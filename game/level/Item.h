#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/StateReporter.h"
#include "engine/data/TypeRegistry.h"
#include "engine/loc/LocalizedString.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "game/level/ItemID.h"
#include "game/level/items/StashType.h"
#include "game/player/Highlighter.h"
#include "game/player/IInteractable.h"

namespace Quorvane::Gameplay {

// Where an item is: lying in the world, hidden in a stash, in the hand, or on show in a socket.
enum class ItemPlace { World, Stash, Hand, Installed };

// A thing the player carries, one at a time: a key, a tool, a part of a vehicle.
class Item : public engine::Component, public IInteractable, public engine::data::StateReporter {
public:
    static constexpr float kPutInHandMoveTime = 0.2f;
    static constexpr float kPutInHandRotateTime = 0.1f;
    static constexpr float kThrowForce = 4.0f;

    // Raised at the end of every pick-up.
    engine::Event<> ItemPickedUpEvent;

    void OnCreate() override;
    void OnStart() override;

    ItemID KeyID() const { return _itemID; }
    StashType GetStashType() const { return _stashType; }
    ItemPlace GetPlace() const { return _place; }

    std::string GetLabel() override { return _itemLabel; }
    void OnHoverEnter() override;
    void OnHoverExit() override;
    void OnHoverStay() override {}
    void Interact() override {}

    void Pickup(engine::Transform& hand);
    // Out of the hand; a zero direction lets it fall without a push.
    void Throw(const glm::vec3& direction);
    void PutInStash(engine::Transform& stash);
    // Into a socket's installed view, where it stays on show.
    void PutToPlace(engine::Transform& place);
    // The hint: a pointer at the item (made once, gone at the pick-up) and the highlight.
    void HighlightHint(float interval);
    void Highlight(float interval);
    void BackToDropPosition();

    // The hint's pointer object while it exists.
    engine::GameObject* HintPointer() const { return _onScreenPointer.Get(); }

    nlohmann::ordered_json ReportState() const override;

    static void Describe(engine::data::Fields<Item>& fields);

private:
    void Place(engine::Transform& parent, const glm::vec3& positionOffset, const glm::vec3& rotationOffset,
               bool animate);
    void Cleanup();
    void SetModelsLayer(int layer) const;

    ItemID _itemID = ItemID::Empty;
    engine::loc::LocalizedString _itemLabelLocalized;
    std::vector<engine::Handle<engine::Transform>> _models;
    glm::vec3 _handPositionOffset{0.0f};
    glm::vec3 _handRotationOffset{0.0f};
    StashType _stashType = StashType::Small;
    glm::vec3 _placementPositionOffset{0.0f};
    glm::vec3 _placementRotationOffset{0.0f};
    engine::Handle<engine::physics::Rigidbody> _rigidbody;
    engine::Handle<Highlighter> _highlighter;

    std::string _itemLabel;
    glm::vec3 _lastDropPosition{0.0f};
    engine::tween::Tween _tweenMove;
    engine::tween::Tween _tweenRotate;
    engine::Handle<engine::GameObject> _onScreenPointer;
    ItemPlace _place = ItemPlace::World;
};

// "World", "Stash", "Hand" or "Installed".
std::string ToString(ItemPlace place);

}  // namespace Quorvane::Gameplay
