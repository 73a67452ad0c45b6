/*
 * Runs a scripted catch: a Player entering the observed zone is marked as under attack, the figure
 * turns to them and jumps, and their view is turned to its face. CatchPlayer is called twice, with
 * 1 at the start and with 2 when the view has turned. A delayed call started by the same attack
 * runs ResetState, which puts the figure away and tells the well.
 */
#include "game/enemies/well/GirlInWell.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/enemies/movement/BodyTurn.h"
#include "game/framework/extensions/ComponentExtensions.h"
#include "game/framework/extensions/Extensions.h"
#include "game/player/Player.h"

namespace Quorvane::Gameplay::Enemies {

using Pellrune::Tools::Extensions::ComponentExtensions;
using Pellrune::Tools::Extensions::Extensions;

void GirlInWell::OnStart() {
    if (Tools::TriggerObserver* observer = _triggerObserver.Get())
        _zoneToken =
            observer->TriggerEnterEvent.Subscribe([this](engine::Collider& other) { OnZoneEnter(other); });
    ComponentExtensions::Deactivate(*this);
}

void GirlInWell::OnDestroy() {
    if (Tools::TriggerObserver* observer = _triggerObserver.Get())
        observer->TriggerEnterEvent.Unsubscribe(_zoneToken);
}

void GirlInWell::OnZoneEnter(engine::Collider& other) {
    if (Player* player = other.GetGameObject().GetComponent<Player>())
        AttackPlayer(*player);
}

void GirlInWell::AttackPlayer(Player& player) {
    // One catch at a time: entering the zone again while the flag is set ends here. Nothing in
    // this class clears the flag.
    if (player.IsUnderAttack)
        return;
    player.IsUnderAttack = true;
    Tools::Sound::SoundMediator::PlaySfx(_catchSound, 1.0f);
    player.CatchPlayer(1);

    engine::Transform& self = GetTransform();
    self.SetRotation(LookRotationOr(player.GetTransform().Position() - self.Position(), self.Rotation()));
    ShowAndCrossFade(JumpOut);
    TurnViewThenHandOver(player);
    engine::tween::DelayedCall(
        *this, kResetDelay, [this] { ResetState(); }, engine::tween::TimeMode::Real);
}

// On game time, like a pursuer's catch; the level's part begins only when the view has turned.
void GirlInWell::TurnViewThenHandOver(Player& player) {
    engine::Transform* view = player.CameraTarget();
    const engine::Transform* face = _lookTarget.Get();
    // The tween ends later, so the callback holds a handle and does nothing when the player is
    // gone by then.
    const engine::Handle<Player> caught(&player);
    const auto handOver = [caught] {
        if (Player* target = caught.Get())
            target->CatchPlayer(2);
    };
    // Without a view to turn or a face to turn to, the second step comes at once, so that the
    // catch is still completed.
    if (!view || !face) {
        handOver();
        return;
    }
    const glm::quat towardFace = LookRotationOr(face->Position() - view->Position(), view->Rotation());
    // _rotateSpeed is a rate, not a duration, so a wider turn takes longer. OutBack overshoots the
    // target a little before settling on it.
    engine::tween::Rotate(*view, towardFace, _rotateSpeed)
        .SetSpeedBased()
        .SetEase(engine::tween::Ease::OutBack)
        .SetOwner(*this)
        .OnComplete(handOver);
}

void GirlInWell::ResetState() {
    // The idle state is set with no blend while the animator is still active; Deactivate comes
    // after it.
    if (engine::anim::Animator* animator = _animator.Get())
        animator->CrossFade(GirlIdle, 0.0f);
    Extensions::LocalReset(GetTransform());
    if (engine::anim::Animator* animator = _animator.Get())
        ComponentExtensions::Deactivate(*animator);
    if (OldWellConstructor* well = _wellConstructor.Get())
        well->DeactivateFirstConstr();
}

void GirlInWell::GetOut() {
    GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    ShowAndCrossFade(GetOutAnim);
}

void GirlInWell::ShowAndCrossFade(const char* state) {
    if (engine::anim::Animator* animator = _animator.Get()) {
        // ResetState leaves the animator deactivated, so it is woken before the clip starts.
        ComponentExtensions::Activate(*animator);
        animator->CrossFade(state, CrossFadeDuration);
    }
}

}  // namespace Quorvane::Gameplay::Enemies
