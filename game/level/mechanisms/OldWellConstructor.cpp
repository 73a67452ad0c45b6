/*
 * Runs the well in two independent strands. The tape's use event reveals the first construction,
 * while unlocking the last lock enables the collider for interaction. Interacting then plays one
 * feedback sequence, provided it is idle and the hook is empty.
 */
#include "game/level/mechanisms/OldWellConstructor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/level/Item.h"

namespace Quorvane::Gameplay {

void OldWellConstructor::OnStart() {
    if (engine::Collider* first = _firstConstr.Get())
        first->SetEnabled(false);
    // The token is kept so that OnDestroy can remove this callback, which captures the component.
    if (ItemHandler* tape = _vhsTapeHandler.Get())
        _tapeToken = tape->OnItemUsed.Subscribe([this] { OnTapeUsed(); });
    if (!_onUsedFeedback)
        engine::Log::Error("OldWellConstructor: '" + GetGameObject().Name() + "' has no _onUsedFeedback");
}

void OldWellConstructor::OnDestroy() {
    if (ItemHandler* tape = _vhsTapeHandler.Get())
        tape->OnItemUsed.Unsubscribe(_tapeToken);
}

void OldWellConstructor::OnTapeUsed() {
    if (engine::Collider* first = _firstConstr.Get()) {
        // Both switches are needed: OnStart disables the collider, and DeactivateFirstConstr turns
        // off the whole object.
        first->GetGameObject().SetActive(true);
        first->SetEnabled(true);
    }
}

void OldWellConstructor::OnInteracted() {
    engine::fx::FeedbackSequence* feedback = _onUsedFeedback.Get();
    if (!feedback || feedback->IsPlaying() || SomethingHangsOnTheHook())
        return;
    feedback->Play();
}

bool OldWellConstructor::SomethingHangsOnTheHook() const {
    const engine::Transform* hook = _gasCanHookPoint.Get();
    // Searches the hook's children for an Item; an unset hook counts as empty.
    return hook && hook->GetGameObject().GetComponentInChildren<Item>() != nullptr;
}

void OldWellConstructor::OnAllLocksUnlocked() {
    BaseConstructor::OnAllLocksUnlocked();
    if (engine::Collider* collider = _interactCollider.Get())
        collider->SetEnabled(true);
}

void OldWellConstructor::DeactivateFirstConstr() {
    if (engine::Collider* first = _firstConstr.Get())
        first->GetGameObject().SetActive(false);
}

}  // namespace Quorvane::Gameplay
