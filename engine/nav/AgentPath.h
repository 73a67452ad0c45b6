#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include <recastnavigation/DetourPathCorridor.h>

namespace engine::nav {

class NavMesh;

// One agent's place on a mesh and its corridor of polygons to the destination, on Detour's path
// corridor. Internal to the nav module.
class AgentPath {
public:
    static constexpr int kMaxPolygons = 512;
    static constexpr int kMaxCorners = 32;

    AgentPath();

    // Stands the agent at the mesh point nearest to `position`; false when none is near. Clears the path.
    bool Place(const NavMesh& mesh, const glm::vec3& position, const glm::vec3& halfExtents);
    bool Placed() const { return _corridor.getFirstPoly() != 0; }
    glm::vec3 Position() const;

    // Plans to the reachable point nearest to `target`; false when no part of the mesh is near it.
    bool Plan(const NavMesh& mesh, const glm::vec3& target);
    glm::vec3 Destination() const;
    // Forgets the path; the agent stays where it is.
    void Clear();

    // Moves toward `to` along the mesh surface (sliding along edges, height on the mesh).
    void Move(const NavMesh& mesh, const glm::vec3& to);
    // The path's corners from the agent's position to the destination (at most kMaxCorners).
    void Corners(const NavMesh& mesh, std::vector<glm::vec3>& corners);

private:
    dtPathCorridor _corridor;
    std::array<dtPolyRef, kMaxPolygons> _polygons{};
    std::array<float, kMaxCorners * 3> _cornerPoints{};
    std::array<unsigned char, kMaxCorners> _cornerFlags{};
    std::array<dtPolyRef, kMaxCorners> _cornerPolygons{};
};

}  // namespace engine::nav
