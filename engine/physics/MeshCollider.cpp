/*
 * Turns a list of vertices and indices into a Bullet triangle mesh shape that owns its own copy of
 * both. SetMesh stores the data and bumps a version, ShapeSize carries that version beside the
 * scale, and BuildShape checks the indices before any triangle reaches Bullet. A mesh that fails
 * the check gives no shape, as does one that is still empty.
 */
#include "engine/physics/MeshCollider.h"

#include <limits>

#include <btBulletCollisionCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"

namespace engine::physics {
namespace {

// The triangles a Bullet mesh shape reads; it must outlive the shape, so it is the shape's first base.
struct MeshStorage {
    std::vector<btVector3> vertices;
    std::vector<int> indices;
    // Declared last because its constructor takes pointers into the two vectors above, which must
    // be filled by then and not resized afterwards.
    btTriangleIndexVertexArray triangles;

    MeshStorage(std::vector<btVector3> v, std::vector<int> i)
        : vertices(std::move(v)),
          indices(std::move(i)),
          triangles(static_cast<int>(indices.size() / 3), indices.data(), 3 * static_cast<int>(sizeof(int)),
                    static_cast<int>(vertices.size()), &vertices[0][0], static_cast<int>(sizeof(btVector3))) {
    }
};

class OwnedMeshShape final : private MeshStorage, public btBvhTriangleMeshShape {
public:
    OwnedMeshShape(std::vector<btVector3> vertices, std::vector<int> indices)
        : MeshStorage(std::move(vertices), std::move(indices)), btBvhTriangleMeshShape(&triangles, true) {}
};

}  // namespace

void MeshCollider::SetMesh(std::vector<glm::vec3> vertices, std::vector<int> indices) {
    _vertices = std::move(vertices);
    _indices = std::move(indices);
    ++_version;
    ShapeChanged();
}

// The version rides in w, so a new mesh at an unchanged scale still gives a different size.
glm::vec4 MeshCollider::ShapeSize(const glm::vec3& worldScale) const {
    return {worldScale, static_cast<float>(_version)};
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(const glm::vec4& size) const {
    if (_indices.empty() && _vertices.empty())
        return nullptr;  // no mesh yet: SetMesh brings it in
    const std::string where = "MeshCollider on '" + GetGameObject().Name() + "': ";
    if (_indices.empty() || _indices.size() % 3 != 0) {
        Log::Error(where + "the indices must be whole triangles (three each, at least one); it is left out");
        return nullptr;
    }
    // One index in range also proves that there is a vertex, which MeshStorage needs when it takes
    // the address of vertices[0].
    for (const int index : _indices) {
        if (index < 0 || static_cast<std::size_t>(index) >= _vertices.size()) {
            Log::Error(where + "index " + std::to_string(index) + " is not one of its " +
                       std::to_string(_vertices.size()) + " vertices; it is left out");
            return nullptr;
        }
    }
    // The scale is baked into the vertices: Bullet's own mesh scaling would rebuild the tree anyway.
    const glm::vec3 scale(size);
    std::vector<btVector3> vertices;
    vertices.reserve(_vertices.size());
    for (const glm::vec3& vertex : _vertices)
        vertices.push_back(ToBullet(vertex * scale));
    auto shape = std::make_unique<OwnedMeshShape>(std::move(vertices), _indices);
    shape->setMargin(0.0f);
    return shape;
}

// A surface has no inside, so infinity passes the queries' "starts inside" tests, and SweepQuery
// recognises it and tests the overlap by contact instead.
float MeshCollider::LocalSignedDistance(const glm::vec3& /*point*/, const glm::vec4& /*size*/) const {
    return std::numeric_limits<float>::infinity();
}

}  // namespace engine::physics
