#pragma once

#include <cstdint>
#include <vector>

#include "engine/data/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace engine::physics {

// A static triangle mesh (level geometry): vertices in local space and three indices per triangle.
// It never moves by physics: under a dynamic body it stays a fixed surface that follows its
// transform. A mesh is a surface, so rays that start inside a closed mesh still hit its walls.
class MeshCollider final : public Collider {
public:
    const std::vector<glm::vec3>& Vertices() const { return _vertices; }
    const std::vector<int>& Indices() const { return _indices; }
    // Replaces the mesh.
    void SetMesh(std::vector<glm::vec3> vertices, std::vector<int> indices);

    static void Describe(data::Fields<MeshCollider>& fields) {
        fields.Add("vertices", &MeshCollider::_vertices).Add("indices", &MeshCollider::_indices);
        fields.Add("centre", &MeshCollider::_centre).Add("isTrigger", &MeshCollider::_isTrigger);
    }

protected:
    glm::vec4 ShapeSize(const glm::vec3& worldScale) const override;
    std::unique_ptr<btCollisionShape> BuildShape(const glm::vec4& size) const override;
    float LocalSignedDistance(const glm::vec3& point, const glm::vec4& size) const override;
    bool KeepsOwnObject() const override { return true; }

private:
    std::vector<glm::vec3> _vertices;
    std::vector<int> _indices;
    std::uint32_t _version = 0;  // bumped by SetMesh, so the shape is rebuilt
};

}  // namespace engine::physics
