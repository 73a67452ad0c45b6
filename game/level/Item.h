#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/ItemID.h"
#include "game/player/IInteractable.h"

namespace Quorvane::Gameplay {

// A thing the player carries. For now it knows its identity and how to go into the hand and out
// again; the label, outline, stashes and the hint's pointer come with the items' own step.
class Item : public engine::Component, public IInteractable {
public:
    ItemID KeyID() const { return _itemID; }

    std::string GetLabel() override { return _itemLabel; }
    void OnHoverEnter() override {}
    void OnHoverExit() override {}
    void OnHoverStay() override {}
    void Interact() override {}

    // Into the hand: kinematic, parented to it at the hand offsets, on the hand's layer.
    void Pickup(engine::Transform& hand);
    // Out of the hand: back in the world as a physics body, pushed by direction x 4 unless zero.
    void Throw(const glm::vec3& direction);

    // Stand-in until the hint pointer and the highlighter come: notes the request, marks nothing.
    void HighlightHint(float interval) { _hintInterval = interval; }
    // The interval of the last hint asked for; 0 when none was.
    float HintInterval() const { return _hintInterval; }

    static void Describe(engine::data::Fields<Item>& fields);

private:
    void SetLayer(int layer);

    ItemID _itemID = ItemID::Empty;
    std::string _itemLabel;
    glm::vec3 _handPositionOffset{0.0f};
    glm::vec3 _handRotationOffset{0.0f};
    engine::Handle<engine::physics::Rigidbody> _rigidbody;
    float _hintInterval = 0.0f;
};

}  // namespace Quorvane::Gameplay
