#include "game/level/Item.h"

#include "engine/core/GameObject.h"
#include "game/framework/constants/LayerConstants.h"

namespace Quorvane::Gameplay {
namespace {

constexpr float kThrowForce = 4.0f;

}  // namespace

void Item::Describe(engine::data::Fields<Item>& fields) {
    fields.Add("_itemID", &Item::_itemID)
        .Add("_itemLabel", &Item::_itemLabel)
        .Add("_handPositionOffset", &Item::_handPositionOffset)
        .Add("_handRotationOffset", &Item::_handRotationOffset)
        .Add("_rigidbody", &Item::_rigidbody);
}

void Item::Pickup(engine::Transform& hand) {
    if (engine::physics::Rigidbody* body = _rigidbody.Get())
        body->SetIsKinematic(true);
    engine::Transform& transform = GetTransform();
    transform.SetParent(&hand, true);
    transform.SetLocalPosition(_handPositionOffset);
    transform.SetLocalEulerAngles(_handRotationOffset);
    SetLayer(Constants::LayerConstants::Hand);
}

void Item::Throw(const glm::vec3& direction) {
    GetTransform().SetParent(nullptr, true);
    SetLayer(Constants::LayerConstants::Item);
    engine::physics::Rigidbody* body = _rigidbody.Get();
    if (!body)
        return;
    body->SetIsKinematic(false);
    if (glm::dot(direction, direction) >= 1e-10f)
        body->AddForce(direction * kThrowForce, engine::physics::ForceMode::Impulse);
}

// The item and everything below it, so that the hand's camera draws all of it.
void Item::SetLayer(int layer) {
    for (engine::Transform* transform : GetGameObject().GetComponentsInChildren<engine::Transform>(true))
        transform->GetGameObject().SetLayer(layer);
}

}  // namespace Quorvane::Gameplay
