#pragma once

#include "engine/data/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace engine::physics {

// A sphere around the centre; its radius scales with the largest axis of the object's scale.
class SphereCollider final : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius) {
        _radius = radius;
        ShapeChanged();
    }

    static void Describe(data::Fields<SphereCollider>& fields) {
        fields.Add("radius", &SphereCollider::_radius).Add("centre", &SphereCollider::_centre);
        fields.Add("isTrigger", &SphereCollider::_isTrigger);
    }

protected:
    glm::vec4 ShapeSize(const glm::vec3& worldScale) const override;
    std::unique_ptr<btCollisionShape> BuildShape(const glm::vec4& size) const override;
    float LocalSignedDistance(const glm::vec3& point, const glm::vec4& size) const override;

private:
    float _radius = 0.5f;
};

}  // namespace engine::physics
