#pragma once

#include "engine/data/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace engine::physics {

// A capsule along the local y axis: `height` from end to end (both caps included, at least twice
// the radius). The radius scales with the larger of the x and z scales, the height with y.
class CapsuleCollider final : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius) {
        _radius = radius;
        ShapeChanged();
    }
    float Height() const { return _height; }
    void SetHeight(float height) {
        _height = height;
        ShapeChanged();
    }

    static void Describe(data::Fields<CapsuleCollider>& fields) {
        fields.Add("radius", &CapsuleCollider::_radius).Add("height", &CapsuleCollider::_height);
        fields.Add("centre", &CapsuleCollider::_centre).Add("isTrigger", &CapsuleCollider::_isTrigger);
    }

protected:
    glm::vec4 ShapeSize(const glm::vec3& worldScale) const override;
    std::unique_ptr<btCollisionShape> BuildShape(const glm::vec4& size) const override;
    float LocalSignedDistance(const glm::vec3& point, const glm::vec4& size) const override;

private:
    float _radius = 0.5f;
    float _height = 2.0f;
};

}  // namespace engine::physics
