#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"

namespace Quorvane::Gameplay::Enemies {

class Enemy;

// On a pursuer's animated model: while `ikActive`, the animator's look-at pass turns the body, head and
// eyes fully toward the player's camera target. No code raises the flag: the pursuer's chase and
// catch clips drive it (a field track on "IKControl.ikActive"), and every enable lowers it.
class IKControl final : public engine::Component {
public:
    bool ikActive = false;

    void OnEnable() override;
    void OnStart() override;
    // Before the frame's animation pass, whose look-at request holds for that pass only.
    void OnUpdate() override;

    // The point looked at; null until the pursuer has a player.
    engine::Transform* LookObject() const { return _lookObj.Get(); }

    static void Describe(engine::data::Fields<IKControl>& fields) {
        fields.Add("_animator", &IKControl::_animator)
            .Add("_enemy", &IKControl::_enemy)
            .Add("ikActive", &IKControl::ikActive)
            .Add("_lookObj", &IKControl::_lookObj);
    }

private:
    // The player's camera target, taken from the pursuer the first time there is one to take: the
    // level gives the pursuer its player after this component has started.
    engine::Transform* LookTarget();

    engine::Handle<engine::anim::Animator> _animator;
    engine::Handle<Enemy> _enemy;
    engine::Handle<engine::Transform> _lookObj;
};

}  // namespace Quorvane::Gameplay::Enemies
