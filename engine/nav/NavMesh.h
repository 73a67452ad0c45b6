#pragma once

#include <memory>

#include <glm/glm.hpp>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

namespace engine::nav {

// A baked navigation mesh with its query object. Internal to the nav module: the game and the
// agent's header never see Detour's types.
class NavMesh {
public:
    // Takes the Detour mesh data made by dtCreateNavMeshData; null when Detour refuses it.
    static std::unique_ptr<NavMesh> FromData(unsigned char* data, int size);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    const dtNavMesh& Detour() const { return *_mesh; }
    dtNavMeshQuery& Query() const { return *_query; }
    const dtQueryFilter& Filter() const { return _filter; }
    int PolygonCount() const;

    struct Location {
        dtPolyRef polygon = 0;
        glm::vec3 point{0.0f};
    };
    // The nearest point of the mesh within `halfExtents` of `point`; polygon 0 when there is none.
    Location Nearest(const glm::vec3& point, const glm::vec3& halfExtents) const;

private:
    NavMesh() = default;

    dtNavMesh* _mesh = nullptr;
    dtNavMeshQuery* _query = nullptr;
    dtQueryFilter _filter;
};

}  // namespace engine::nav
