/*
 * Forwards the static queries to the physics module that the current engine offers as a service.
 * The three main queries go through ModuleOrWarn and return an empty result when there is no
 * module; CheckSphere builds on OverlapSphere and so inherits this.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsModule.h"

namespace engine::physics {
namespace {

// The exchange runs only when the module is missing, so a query that succeeds does not use up the
// warning. The flag is static and is not reset, so a later engine without a module stays silent.
PhysicsModule* ModuleOrWarn() {
    PhysicsModule* module = Physics::Module();
    static bool warned = false;
    if (!module && !std::exchange(warned, true))
        Log::Warning("Physics: a query without a physics module finds nothing");
    return module;
}

}  // namespace

// Looked up on every call rather than kept, because the module's destructor clears the service.
PhysicsModule* Physics::Module() {
    return Engine::Exists() ? Engine::Current().Service<PhysicsModule>() : nullptr;
}

std::optional<RaycastHit> Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                           float maxDistance, LayerMask mask, QueryTriggers triggers) {
    PhysicsModule* module = ModuleOrWarn();
    return module ? module->Raycast(origin, direction, maxDistance, mask, triggers) : std::nullopt;
}

std::optional<RaycastHit> Physics::SphereCast(const glm::vec3& origin, float radius,
                                              const glm::vec3& direction, float maxDistance, LayerMask mask,
                                              QueryTriggers triggers) {
    PhysicsModule* module = ModuleOrWarn();
    return module ? module->SphereCast(origin, radius, direction, maxDistance, mask, triggers) : std::nullopt;
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& centre, float radius, LayerMask mask,
                                              QueryTriggers triggers) {
    PhysicsModule* module = ModuleOrWarn();
    return module ? module->OverlapSphere(centre, radius, mask, triggers) : std::vector<Collider*>{};
}

bool Physics::CheckSphere(const glm::vec3& centre, float radius, LayerMask mask, QueryTriggers triggers) {
    return !OverlapSphere(centre, radius, mask, triggers).empty();
}

}  // namespace engine::physics
