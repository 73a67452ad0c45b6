/*
 * Moves a carried thing between the world, a stash, the hand and a socket, keeping its parent,
 * physics, models' layer and reported place in step. Pickup, PutInStash and PutToPlace attach it
 * through Place, which makes the body kinematic. Throw and PutToPlace first call Cleanup, which
 * stops the hand tweens, detaches the item and records its position. OnCreate settles the model,
 * body and highlighter handles that the other methods use, and an empty handle just skips its part
 * of the work.
 */
#include "game/level/Item.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/tween/Tweens.h"
#include "game/framework/assets/AssetPath.h"
#include "game/framework/constants/LayerConstants.h"

namespace Quorvane::Gameplay {
namespace {

using Constants::LayerConstants;

}  // namespace

void Item::Describe(engine::data::Fields<Item>& fields) {
    fields.Add("_itemID", &Item::_itemID)
        .Add("_itemLabelLocalized", &Item::_itemLabelLocalized)
        .Add("_models", &Item::_models)
        .Add("_handPositionOffset", &Item::_handPositionOffset)
        .Add("_handRotationOffset", &Item::_handRotationOffset)
        .Add("_stashType", &Item::_stashType)
        .Add("_placementPositionOffset", &Item::_placementPositionOffset)
        .Add("_placementRotationOffset", &Item::_placementRotationOffset)
        .Add("_rigidbody", &Item::_rigidbody)
        .Add("_highlighter", &Item::_highlighter);
}

// Data that leaves the models, body or highlighter out gets those of the item as it stands now.
void Item::OnCreate() {
    // Only a wholly empty list is filled. A partial one stays as given, and a child it leaves out
    // keeps its layer when SetModelsLayer runs.
    if (_models.empty()) {
        for (engine::Transform* model : GetGameObject().GetComponentsInChildren<engine::Transform>(true))
            _models.emplace_back(model);
    }
    if (!_rigidbody)
        _rigidbody = GetGameObject().GetComponent<engine::physics::Rigidbody>();
    if (!_highlighter)
        _highlighter = GetGameObject().GetComponentInChildren<Highlighter>(true);
}

void Item::OnStart() {
    // GetLabel hands out this stored text, so it is empty until OnStart has run.
    _itemLabel = _itemLabelLocalized.GetLocalizedString();
}

void Item::OnHoverEnter() {
    if (Highlighter* highlighter = _highlighter.Get())
        highlighter->SetOutlineHighlight(true, Highlighter::kItemOutlineColor);
}

void Item::OnHoverExit() {
    if (Highlighter* highlighter = _highlighter.Get())
        highlighter->SetOutlineHighlight(false, Highlighter::kItemOutlineColor);
}

void Item::Pickup(engine::Transform& hand) {
    if (engine::GameObject* pointer = _onScreenPointer.Get()) {
        pointer->SetActive(false);
        GetWorld().Destroy(*pointer);
        // Emptying the handle lets a later HighlightHint make a new pointer.
        _onScreenPointer = nullptr;
    }
    if (Highlighter* highlighter = _highlighter.Get())
        highlighter->Stop();
    Place(hand, _handPositionOffset, _handRotationOffset, true);
    _place = ItemPlace::Hand;
    SetModelsLayer(LayerConstants::Hand);
    // Raised last, so listeners already see the place as Hand and the models on the hand layer.
    if (ItemPickedUpEvent.HasListeners())
        ItemPickedUpEvent.Raise();
}

// Cleanup comes before the body turns dynamic, so no hand tween pulls against the physics. An item
// without a body is still detached and reported in the world.
void Item::Throw(const glm::vec3& direction) {
    Cleanup();
    _place = ItemPlace::World;
    engine::physics::Rigidbody* body = _rigidbody.Get();
    if (!body)
        return;
    body->SetIsKinematic(false);
    // Compares the squared length, so directions shorter than 1e-5 give no push. The direction is
    // not normalized: length 1 gives an impulse of 4, length 0.5 one of 2.
    if (glm::dot(direction, direction) >= 1e-10f)
        body->AddForce(direction * kThrowForce, engine::physics::ForceMode::Impulse);
}

void Item::PutInStash(engine::Transform& stash) {
    Place(stash, _placementPositionOffset, _placementRotationOffset, false);
    _place = ItemPlace::Stash;
}

void Item::PutToPlace(engine::Transform& place) {
    // A pick-up tween may still be running, and it would drag the item off the socket's zero
    // offset.
    Cleanup();
    Place(place, glm::vec3(0.0f), glm::vec3(0.0f), false);
    _place = ItemPlace::Installed;
}

void Item::HighlightHint(float interval) {
    // While a pointer exists, a further hint only renews the highlight.
    if (!_onScreenPointer) {
        engine::data::Resources* resources = GetEngine().Service<engine::data::Resources>();
        if (resources) {
            engine::data::InstantiateParams params;
            params.position = GetTransform().Position();
            params.rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
            _onScreenPointer = engine::data::Instantiate(
                resources->LoadTemplate(Constants::AssetPath::UI::OnScreenPointerPath), params);
        } else {
            engine::Log::Error("Item '" + GetGameObject().Name() +
                               "': no resources; the hint has no pointer");
        }
    }
    Highlight(interval);
}

void Item::Highlight(float interval) {
    if (Highlighter* highlighter = _highlighter.Get())
        highlighter->Highlight(interval);
}

void Item::BackToDropPosition() {
    // Holds a recorded position only after a Throw or PutToPlace; until then it is the origin.
    GetTransform().SetPosition(_lastDropPosition);
}

nlohmann::ordered_json Item::ReportState() const {
    return {{"id", ToString(_itemID)}, {"place", ToString(_place)}};
}

void Item::Place(engine::Transform& parent, const glm::vec3& positionOffset, const glm::vec3& rotationOffset,
                 bool animate) {
    if (engine::physics::Rigidbody* body = _rigidbody.Get())
        body->SetIsKinematic(true);
    engine::Transform& transform = GetTransform();
    // The parent is set first because both offsets are local to it.
    transform.SetParent(&parent, true);
    if (animate) {
        _tweenMove = engine::tween::LocalMove(transform, positionOffset, kPutInHandMoveTime);
        _tweenRotate = engine::tween::LocalRotate(transform, rotationOffset, kPutInHandRotateTime);
    } else {
        transform.SetLocalPosition(positionOffset);
        transform.SetLocalEulerAngles(rotationOffset);
    }
}

void Item::Cleanup() {
    // The tweens write local values, which without a parent are world values, so one left running
    // would pull the item towards the hand offset taken as a world point.
    _tweenMove.Kill();
    _tweenRotate.Kill();
    engine::Transform& transform = GetTransform();
    transform.SetParent(nullptr, true);
    _lastDropPosition = transform.Position();
    SetModelsLayer(LayerConstants::Item);
}

void Item::SetModelsLayer(int layer) const {
    for (const engine::Handle<engine::Transform>& model : _models) {
        if (engine::Transform* transform = model.Get())
            transform->GetGameObject().SetLayer(layer);
    }
}

std::string ToString(ItemPlace place) {
    switch (place) {
        case ItemPlace::World:
            return "World";
        case ItemPlace::Stash:
            return "Stash";
        case ItemPlace::Hand:
            return "Hand";
        case ItemPlace::Installed:
            return "Installed";
    }
    return "World";
}

}  // namespace Quorvane::Gameplay
