#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"

namespace engine::nav {

class NavModule;

// A box that agents do not walk into, for what moves and so stays out of the baked mesh (a door's
// panel): paths still run through it, and an agent whose step would take it closer than its
// obstacle reach slides along the box's face or stands.
//     {"type": "NavMeshObstacle", "fields": {"centre": [0, 1, 0], "size": [1, 2, 0.05]}}
// The box is in the object's own space, so it turns and slides with the object.
class NavMeshObstacle final : public Component {
public:
    ~NavMeshObstacle() override;

    void SetBox(const glm::vec3& centre, const glm::vec3& size) {
        _centre = centre;
        _size = size;
    }

    // How far the point `feet` (an agent of `height`) is from the box, across the ground; a large
    // value when the box lies wholly above or below the agent. `away` is the unit direction, across
    // the ground, from the box toward the point.
    float GroundDistance(const glm::vec3& feet, float height, glm::vec3& away) const;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(data::Fields<NavMeshObstacle>& fields) {
        fields.Add("centre", &NavMeshObstacle::_centre).Add("size", &NavMeshObstacle::_size);
    }

private:
    friend class NavModule;

    NavModule* _module = nullptr;
    glm::vec3 _centre{0.0f};
    glm::vec3 _size{1.0f};
};

}  // namespace engine::nav
