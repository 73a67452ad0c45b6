#include "game/player/BasicRigidBodyPush.h"

#include "engine/physics/Collider.h"
#include "engine/physics/ControllerHit.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/props/PushCaller.h"

namespace Quorvane::Gameplay {

void BasicRigidBodyPush::OnControllerHit(const engine::ControllerHit& hit) {
    if (!_canPush || !hit.collider)
        return;
    engine::GameObject& touched = hit.collider->GetGameObject();
    if (!_pushLayers.Contains(touched.Layer()))
        return;
    // A body the capsule comes down onto is not pushed.
    if (engine::physics::Rigidbody* body = hit.collider->AttachedRigidbody();
        body && hit.moveDirection.y >= -0.3f) {
        body->SetIsKinematic(false);
        body->AddForce(glm::vec3(hit.moveDirection.x, 0.0f, hit.moveDirection.z) * _pushPower,
                       engine::physics::ForceMode::Impulse);
    }
    // Pushed or not, the prop's noise maker hears the touch.
    if (auto* caller = touched.GetComponent<PushCaller>())
        caller->Push();
}

}  // namespace Quorvane::Gameplay
