#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"

namespace engine::physics {

// Two layers that do not collide with each other.
struct LayerPair {
    int layerA = 0;
    int layerB = 0;

    static void Describe(data::Fields<LayerPair>& fields) {
        fields.Add("layerA", &LayerPair::layerA).Add("layerB", &LayerPair::layerB);
    }
};

// The physics settings from a scene file, handed to the physics module when enabled:
//     {"type": "PhysicsSettings", "fields": {"ignoredLayerPairs": [{"layerA": 8, "layerB": 9}]}}
// Every pair not listed collides. Layers outside 0-31 are logged and skipped.
class PhysicsSettings final : public Component {
public:
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    std::vector<LayerPair> ignoredLayerPairs;
    bool queriesHitTriggers = false;

    void OnEnable() override;

    static void Describe(data::Fields<PhysicsSettings>& fields) {
        fields.Add("gravity", &PhysicsSettings::gravity);
        fields.Add("ignoredLayerPairs", &PhysicsSettings::ignoredLayerPairs);
        fields.Add("queriesHitTriggers", &PhysicsSettings::queriesHitTriggers);
    }
};

}  // namespace engine::physics
