/*
 * Owns a Detour mesh and the query that searches it, and answers nearest-point questions with
 * them.
 */
#include "engine/nav/NavMesh.h"

namespace engine::nav {
namespace {
// Bounds one path search; a search that runs out of nodes yields a partial path, which
// AgentPath::Plan accepts.
constexpr int kMaxSearchNodes = 4096;
}

std::unique_ptr<NavMesh> NavMesh::FromData(unsigned char* data, int size) {
    std::unique_ptr<NavMesh> mesh(new NavMesh);
    mesh->_mesh = dtAllocNavMesh();
    mesh->_query = dtAllocNavMeshQuery();
    // The mesh owns the data only once it has taken it.
    if (!mesh->_mesh || !mesh->_query || dtStatusFailed(mesh->_mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return nullptr;
    }
    // From here the mesh frees the data itself, so dropping the unique_ptr releases everything.
    if (dtStatusFailed(mesh->_query->init(mesh->_mesh, kMaxSearchNodes)))
        return nullptr;
    return mesh;
}

NavMesh::~NavMesh() {
    // Both Detour calls accept null, which a half-built mesh from FromData relies on.
    dtFreeNavMeshQuery(_query);
    dtFreeNavMesh(_mesh);
}

int NavMesh::PolygonCount() const {
    int count = 0;
    const dtNavMesh& mesh = *_mesh;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        if (tile && tile->header)
            count += tile->header->polyCount;
    }
    return count;
}

NavMesh::Location NavMesh::Nearest(const glm::vec3& point, const glm::vec3& halfExtents) const {
    Location found;
    float nearest[3] = {point.x, point.y, point.z};
    // Detour can succeed without finding a polygon, so both are checked and point keeps its
    // default.
    if (dtStatusSucceed(
            _query->findNearestPoly(&point.x, &halfExtents.x, &_filter, &found.polygon, nearest)) &&
        found.polygon)
        found.point = {nearest[0], nearest[1], nearest[2]};
    return found;
}

}  // namespace engine::nav
