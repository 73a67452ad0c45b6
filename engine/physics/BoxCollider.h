/*
 * Describes a box collider by its edge lengths and supplies the overrides that the collider base
 * needs for a shape. ShapeSize turns the edges and world scale into half extents, which BuildShape
 * and LocalSignedDistance then take as `size`.
 */
#pragma once

#include "engine/data/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace engine::physics {

// A box of `size` (edge lengths in local space) around the centre.
class BoxCollider final : public Collider {
public:
    const glm::vec3& Size() const { return _size; }
    // The base is told after the new value is stored; assigning _size alone would not announce the
    // change.
    void SetSize(const glm::vec3& size) {
        _size = size;
        ShapeChanged();
    }

    static void Describe(data::Fields<BoxCollider>& fields) {
        fields.Add("size", &BoxCollider::_size).Add("centre", &BoxCollider::_centre);
        fields.Add("isTrigger", &BoxCollider::_isTrigger);
    }

protected:
    glm::vec4 ShapeSize(const glm::vec3& worldScale) const override;
    std::unique_ptr<btCollisionShape> BuildShape(const glm::vec4& size) const override;
    float LocalSignedDistance(const glm::vec3& point, const glm::vec4& size) const override;

private:
    glm::vec3 _size{1.0f};
};

}  // namespace engine::physics
