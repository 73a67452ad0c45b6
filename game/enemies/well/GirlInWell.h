#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "game/framework/components/TriggerObserver.h"
#include "game/framework/sound/SoundMediator.h"
#include "game/level/mechanisms/OldWellConstructor.h"

namespace Quorvane::Gameplay {
class Player;
}

namespace Quorvane::Gameplay::Enemies {

// The figure in the old well: stepping into its zone makes it jump out, grab the player and turn
// their view to its face, and the catch goes to the level as a pursuer's does. It hides again on
// real time, so a window that pauses the game does not hold it up. Ghost mode changes nothing.
class GirlInWell final : public engine::Component {
public:
    static constexpr float CrossFadeDuration = 0.1f;
    static constexpr float kResetDelay = 4.5f;
    static constexpr const char* JumpOut = "JumpOut";
    static constexpr const char* GirlIdle = "Girl_Idle";
    static constexpr const char* GetOutAnim = "GetOut";

    GirlInWell() : _rotateSpeed(400.0f) {}

    void OnStart() override;
    void OnDestroy() override;

    void AttackPlayer(Player& player);
    void ResetState();
    // For a scene binding or an animation event: the figure climbs out facing back.
    void GetOut();

    static void Describe(engine::data::Fields<GirlInWell>& fields) {
        fields.Add("_triggerObserver", &GirlInWell::_triggerObserver)
            .Add("_lookTarget", &GirlInWell::_lookTarget)
            .Add("_catchSound", &GirlInWell::_catchSound)
            .Add("_wellConstructor", &GirlInWell::_wellConstructor)
            .Add("_animator", &GirlInWell::_animator)
            .Add("_rotateSpeed", &GirlInWell::_rotateSpeed);
    }

private:
    void OnZoneEnter(engine::Collider& other);
    void ShowAndCrossFade(const char* state);
    void TurnViewThenHandOver(Player& player);

    engine::Handle<Tools::TriggerObserver> _triggerObserver;
    engine::Handle<engine::Transform> _lookTarget;
    Tools::Sound::AudioClipRef _catchSound;
    engine::Handle<OldWellConstructor> _wellConstructor;
    engine::Handle<engine::anim::Animator> _animator;
    float _rotateSpeed;

    engine::Event<engine::Collider&>::Token _zoneToken = 0;
};

}  // namespace Quorvane::Gameplay::Enemies
