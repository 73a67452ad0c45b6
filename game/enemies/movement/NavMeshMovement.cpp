/*
 * Moves an object by writing its transform directly, with the agent used only for the path. Each
 * frame turns the body, steps it at the speed left by the previous frame, then measures the
 * remaining distance and sets the speed for the next one.
 */
#include "game/enemies/movement/NavMeshMovement.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/enemies/movement/BodyTurn.h"
#include "game/framework/tools/MyUtils.h"

namespace Quorvane::Gameplay::Enemies {

void NavMeshMovement::OnUpdate() {
    engine::nav::NavMeshAgent* agent = Agent.Get();
    if (!agent)
        return;
    const float dt = GetEngine().Time().DeltaTime();
    engine::Transform& transform = GetTransform();
    const glm::vec3 direction = DirectionTo(transform.Position(), agent->SteeringTarget());
    transform.SetRotation(RotateTowards(transform.Rotation(), LookRotationOr(direction, transform.Rotation()),
                                        static_cast<float>(_rotationSpeed) * dt));
    // _velocity starts at 0, so the first frame with an agent turns the body but does not move it.
    transform.SetLocalPosition(transform.LocalPosition() + transform.Forward() * _velocity * dt);

    const glm::vec3 position = transform.Position();
    if (Tools::MyUtils::IsDistanceLess(position, agent->Destination(), agent->Radius()))
        agent->ResetPath();
    // At MoveSpeed 2 and a frame of 0.01 s the factor changes by 0.02, so a full ramp takes 50
    // frames.
    const float step = static_cast<float>(MoveSpeed) * dt;
    if (Tools::MyUtils::IsDistanceLess(position, agent->Destination(), kBrakingDistance))
        Magnitude = std::clamp(Magnitude - step, 0.0f, 1.0f);
    else
        Magnitude = std::clamp(Magnitude + step, 0.0f, 1.0f);
    _velocity = static_cast<float>(MoveSpeed) * Magnitude;
    engine::Log::Info("Magnitude: " + std::to_string(Magnitude));
    engine::Log::Info("_velocity: " + std::to_string(_velocity));
}

}  // namespace Quorvane::Gameplay::Enemies
