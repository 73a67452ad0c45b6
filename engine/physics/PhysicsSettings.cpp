/*
 * Hands a scene's gravity, layer pairs and trigger setting to the physics module when the
 * component is enabled. Fields changed later are not passed on here until OnEnable runs again.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsModule.h"

namespace engine::physics {

void PhysicsSettings::OnEnable() {
    auto* module = GetEngine().Service<PhysicsModule>();
    if (!module) {
        Log::Warning("PhysicsSettings on '" + GetGameObject().Name() +
                     "': no physics module to apply them to");
        return;
    }
    LayerCollisionMatrix layers;
    for (const LayerPair& pair : ignoredLayerPairs) {
        // A rejected pair costs only itself: the loop goes on, and the remaining pairs still reach
        // the module.
        if (!layers.SetCollides(pair.layerA, pair.layerB, false))
            Log::Error("PhysicsSettings on '" + GetGameObject().Name() + "': layers " +
                       std::to_string(pair.layerA) + " and " + std::to_string(pair.layerB) +
                       " are not both within 0-31; the pair is skipped");
    }
    module->SetGravity(gravity);
    module->SetLayerCollisions(layers);
    module->SetQueriesHitTriggers(queriesHitTriggers);
}

}  // namespace engine::physics
