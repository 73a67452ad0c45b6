#include "engine/nav/AgentPath.h"

#include "engine/nav/NavMesh.h"

namespace engine::nav {
namespace {
// How far from the mesh a destination may lie: near first, then anywhere in a wide box.
constexpr glm::vec3 kNearTarget{2.0f, 4.0f, 2.0f};
constexpr glm::vec3 kFarTarget{50.0f, 50.0f, 50.0f};

glm::vec3 ToVec(const float* p) {
    return {p[0], p[1], p[2]};
}
}  // namespace

AgentPath::AgentPath() {
    _corridor.init(kMaxPolygons);
}

bool AgentPath::Place(const NavMesh& mesh, const glm::vec3& position, const glm::vec3& halfExtents) {
    const NavMesh::Location at = mesh.Nearest(position, halfExtents);
    if (!at.polygon) {
        _corridor.reset(0, &position.x);
        return false;
    }
    _corridor.reset(at.polygon, &at.point.x);
    return true;
}

glm::vec3 AgentPath::Position() const {
    return ToVec(_corridor.getPos());
}

glm::vec3 AgentPath::Destination() const {
    return ToVec(_corridor.getTarget());
}

bool AgentPath::Plan(const NavMesh& mesh, const glm::vec3& target) {
    NavMesh::Location end = mesh.Nearest(target, kNearTarget);
    if (!end.polygon)
        end = mesh.Nearest(target, kFarTarget);
    if (!end.polygon || !Placed())
        return false;
    int count = 0;
    const float* start = _corridor.getPos();
    mesh.Query().findPath(_corridor.getFirstPoly(), end.polygon, start, &end.point.x, &mesh.Filter(),
                          _polygons.data(), &count, kMaxPolygons);
    if (count == 0)
        return false;
    const dtPolyRef last = _polygons[static_cast<std::size_t>(count - 1)];
    if (last == end.polygon) {
        _corridor.setCorridor(&end.point.x, _polygons.data(), count);
        return true;
    }
    // A path that stops short (an island, or the search ran out) ends at the point of its last
    // polygon nearest to the target, then slides along the mesh's edge toward the target, so the
    // agent has the nearest reachable point to arrive at.
    mesh.Query().closestPointOnPoly(last, &target.x, &end.point.x, nullptr);
    _corridor.setCorridor(&end.point.x, _polygons.data(), count);
    _corridor.moveTargetPosition(&target.x, &mesh.Query(), &mesh.Filter());
    return true;
}

void AgentPath::Clear() {
    const glm::vec3 at = Position();
    _corridor.reset(_corridor.getFirstPoly(), &at.x);
}

void AgentPath::Move(const NavMesh& mesh, const glm::vec3& to) {
    _corridor.movePosition(&to.x, &mesh.Query(), &mesh.Filter());
}

void AgentPath::Corners(const NavMesh& mesh, std::vector<glm::vec3>& corners) {
    corners.clear();
    const int count = _corridor.findCorners(_cornerPoints.data(), _cornerFlags.data(), _cornerPolygons.data(),
                                            kMaxCorners, &mesh.Query(), &mesh.Filter());
    for (int i = 0; i < count; ++i)
        corners.push_back(ToVec(&_cornerPoints[static_cast<std::size_t>(i) * 3]));
}

}  // namespace engine::nav
