#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"
#include "engine/nav/NavMeshAgent.h"

namespace Quorvane::Gameplay::Enemies {

// A trial mover: each frame it turns toward the agent's next corner and walks its own local
// position along its facing, braking to a stop in the last metre.
class NavMeshMovement final : public engine::Component {
public:
    static constexpr float kBrakingDistance = 1.0f;

    void OnUpdate() override;

    engine::Handle<engine::nav::NavMeshAgent> Agent;
    engine::Handle<engine::anim::Animator> Animator;
    int MoveSpeed = 1;
    float Magnitude = 0.0f;

    static void Describe(engine::data::Fields<NavMeshMovement>& fields) {
        fields.Add("Agent", &NavMeshMovement::Agent)
            .Add("Animator", &NavMeshMovement::Animator)
            .Add("_rotationSpeed", &NavMeshMovement::_rotationSpeed)
            .Add("MoveSpeed", &NavMeshMovement::MoveSpeed);
    }

private:
    int _rotationSpeed = 360;
    float _velocity = 0.0f;
};

}  // namespace Quorvane::Gameplay::Enemies
