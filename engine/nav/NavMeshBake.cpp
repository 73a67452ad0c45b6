/*
 * Bakes collider triangles into a navigation mesh: Recast voxelizes them, removes the places where
 * the agent cannot stand and traces polygons around the rest, then Detour packs the polygons into
 * its own format. BakeNavMesh runs these stages in a fixed order, each reading what the one before
 * it produced. ConfigFor first converts the settings from world units to the cell counts Recast
 * expects. A failure at any stage returns null with the reason in problem.
 */
#include "engine/nav/NavMeshBake.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/nav/NavMesh.h"

namespace engine::nav {
namespace {

// Polygons that agents may cross (Detour's filter lets through only flagged polygons).
constexpr unsigned short kWalkableFlag = 1;
constexpr long long kMaxGridCells = 4096LL * 4096LL;

// One deleter for all the Recast types, so every early return in the bake frees what was
// allocated.
struct RecastFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastFree>;

// Whole cells in a length; the slack keeps 0.5 / 0.1 at 5, not 6.
int Cells(float length, float cell) {
    return static_cast<int>(std::ceil(length / cell - 1e-3f));
}

rcConfig ConfigFor(const NavSettings& settings) {
    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.agentMaxSlope;
    config.walkableHeight = Cells(settings.agentHeight, config.ch);
    // Rounded down so that the agent does not climb more than it is allowed: 0.5 / 0.2 gives 2
    // cells. The slack keeps an exact ratio such as 0.4 / 0.2 from dropping to 1 through float
    // error.
    config.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / config.ch + 1e-3f));
    // Recast's erosion also takes the cell at each wall, so an opening needs two radii and a cell:
    // one cell less keeps 1 m doorways open for a 0.5 m agent (its edge within a cell of the walls).
    config.walkableRadius = std::max(0, Cells(settings.agentRadius, config.cs) - 1);
    // Edge length is counted in cells, so 12 world units at a cell size of 0.25 become 48.
    config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
    config.maxSimplificationError = 1.3f;
    // Areas are in cells: isolated regions under 64 are dropped, and those under 400 are merged
    // into a neighbour where possible.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = 6;
    // Unlike the limits above, the two detail values are in world units, hence the multiplication
    // by the cell sizes.
    config.detailSampleDist = 6.0f * config.cs;
    config.detailSampleMaxError = 1.0f * config.ch;
    return config;
}

}  // namespace

std::unique_ptr<NavMesh> BakeNavMesh(const NavGeometry& geometry, const NavSettings& settings,
                                     std::string& problem) {
    if (geometry.Empty()) {
        problem = "no static collider to bake";
        return nullptr;
    }
    // Written as !(x > 0) so that NaN is refused too. The cell sizes are divisors in ConfigFor, so
    // this check has to come first.
    if (!(settings.cellSize > 0.0f) || !(settings.cellHeight > 0.0f) || !(settings.agentHeight > 0.0f) ||
        settings.agentRadius < 0.0f || settings.agentMaxClimb < 0.0f) {
        problem = "the cell size, cell height and agent height must be above 0, radius and climb not below";
        return nullptr;
    }
    rcConfig config = ConfigFor(settings);
    // Recast reads the vertices as a flat float array, which relies on glm::vec3 being three
    // packed floats. The Empty check above makes front() valid, since triangles are added together
    // with their vertices.
    const float* vertices = &geometry.vertices.front().x;
    const int vertexCount = static_cast<int>(geometry.vertices.size());
    const int* triangles = geometry.indices.data();
    const int triangleCount = static_cast<int>(geometry.indices.size() / 3);
    rcCalcBounds(vertices, vertexCount, config.bmin, config.bmax);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    // Widened before multiplying: 70000 x 70000 cells would overflow a 32-bit int and could slip
    // under the limit.
    if (static_cast<long long>(config.width) * config.height > kMaxGridCells) {
        problem = "the level is too large for the cell size (" + std::to_string(config.width) + " x " +
                  std::to_string(config.height) + " cells)";
        return nullptr;
    }

    // False turns off Recast's own logging and timers; callers learn of a failure through problem.
    rcContext context(false);
    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin,
                                       config.bmax, config.cs, config.ch)) {
        problem = "out of memory for the height field";
        return nullptr;
    }
    // Triangles start as not walkable, and the next call marks those within the slope limit. Steep
    // ones are still rasterized, so they block space as walls do.
    std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, vertices, vertexCount, triangles,
                            triangleCount, areas.data());
    rcRasterizeTriangles(&context, vertices, vertexCount, triangles, areas.data(), triangleCount, *solid,
                         config.walkableClimb);
    // Keeps low steps such as kerbs and stairs walkable. It must run before the ledge filter,
    // whose verdict it could otherwise override.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    // Removes spans beside a drop deeper than the climb limit.
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    // Removes floor with too little room above it for the agent to stand.
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    RecastPtr<rcPolyMesh> polygons(rcAllocPolyMesh());
    RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    // The chain stops at the first failure, so no step reads a missing or half-built input.
    // Erosion comes before the distance field and regions so that they see only ground the agent's
    // centre may use.
    const bool built =
        compact && contours && polygons && detail &&
        rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact) &&
        rcErodeWalkableArea(&context, config.walkableRadius, *compact) &&
        rcBuildDistanceField(&context, *compact) &&
        rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea) &&
        rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours) &&
        rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons) &&
        rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist,
                              config.detailSampleMaxError, *detail);
    if (!built) {
        problem = "Recast could not build the polygons";
        return nullptr;
    }
    // The steps above can all succeed and still leave no polygons, for instance when every surface
    // is too steep.
    if (polygons->npolys == 0) {
        problem = "nothing is walkable for an agent of this size";
        return nullptr;
    }
    // Detour's filter needs a flag bit in common with the polygon, so a polygon left at 0 could
    // never be crossed.
    for (int i = 0; i < polygons->npolys; ++i)
        polygons->flags[i] = polygons->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;

    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // The agent's sizes go to Detour in world units, from the settings and not from the cell
    // counts in config.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        problem = "Detour could not make the mesh data (too many vertices for one tile?)";
        return nullptr;
    }
    // FromData takes over the data even when it fails, so it must not be freed here.
    std::unique_ptr<NavMesh> mesh = NavMesh::FromData(data, size);
    if (!mesh)
        problem = "Detour could not load the mesh data";
    return mesh;
}

}  // namespace engine::nav
