/*
 * Builds each primitive's vertices and triangle indices from a few shared pieces: flat quads, rows
 * of rings and discs. The pieces append to the geometry they are given and offset their indices by
 * the vertices already there or by a given start, so they can be combined in one mesh. The outward
 * winding depends on the order of corners and rows, so those orders have to be kept.
 */
#include "engine/render/PrimitiveGeometry.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace engine::render {
namespace {

// StitchRows takes each row to be kSegments + 1 vertices long, so whatever builds rows must use
// this same count.
constexpr int kSegments = 24;  // around the y axis
// Must stay even: ring kRings / 2 has to fall on the equator, as ring 6 of 12 does at half of pi.
constexpr int kRings = 12;     // pole to pole on a sphere

// `right` and `up` are half the quad's sides, and their cross product gives the facing: (0.5, 0,
// 0) and (0, 0.5, 0) give +z. They must be neither zero nor parallel, or there is no normal to
// normalize.
void AddQuad(MeshGeometry& geometry, const glm::vec3& centre, const glm::vec3& right, const glm::vec3& up) {
    const glm::vec3 normal = glm::normalize(glm::cross(right, up));
    const auto base = static_cast<std::uint32_t>(geometry.vertices.size());
    geometry.vertices.push_back({centre - right - up, normal, {0.0f, 0.0f}});
    geometry.vertices.push_back({centre + right - up, normal, {1.0f, 0.0f}});
    geometry.vertices.push_back({centre + right + up, normal, {1.0f, 1.0f}});
    geometry.vertices.push_back({centre - right + up, normal, {0.0f, 1.0f}});
    for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
        geometry.indices.push_back(base + corner);
}

MeshGeometry Box() {
    MeshGeometry box;
    const float h = 0.5f;
    AddQuad(box, {0, 0, h}, {h, 0, 0}, {0, h, 0});    // +z
    AddQuad(box, {0, 0, -h}, {-h, 0, 0}, {0, h, 0});  // -z
    AddQuad(box, {h, 0, 0}, {0, 0, -h}, {0, h, 0});   // +x
    AddQuad(box, {-h, 0, 0}, {0, 0, h}, {0, h, 0});   // -x
    AddQuad(box, {0, h, 0}, {h, 0, 0}, {0, 0, -h});   // +y
    AddQuad(box, {0, -h, 0}, {h, 0, 0}, {0, 0, h});   // -y
    return box;
}

// Rows of rings stitched together; each ring repeats its first vertex so seams stay simple.
void StitchRows(MeshGeometry& geometry, std::uint32_t first, int rows) {
    const std::uint32_t ring = kSegments + 1;
    for (int row = 0; row < rows; ++row) {
        for (std::uint32_t segment = 0; segment < static_cast<std::uint32_t>(kSegments); ++segment) {
            // Rows run top to bottom and angles to the right as seen from outside, so b lies under
            // a. The first cell gives 0, 25, 1 and 1, 25, 26, both counter-clockwise.
            const std::uint32_t a = first + static_cast<std::uint32_t>(row) * ring + segment;
            const std::uint32_t b = a + ring;
            for (const std::uint32_t index : {a, b, a + 1, a + 1, b, b + 1})
                geometry.indices.push_back(index);
        }
    }
}

// A unit vector in the xz plane: angle 0 is +z and a quarter turn is +x.
glm::vec3 Around(float angle) {
    return {std::sin(angle), 0.0f, std::cos(angle)};
}

// A sphere of `radius` cut at its equator, the halves moved `halfGap` up and down: a sphere at 0.
MeshGeometry RoundedColumn(float radius, float halfGap) {
    MeshGeometry geometry;
    const float pi = glm::pi<float>();
    for (int ring = 0; ring <= kRings; ++ring) {
        const float polar = pi * static_cast<float>(ring) / kRings;  // 0 at the top
        // Only the position is lifted, so the normals stay those of the sphere. The equator ring
        // goes with the upper half.
        const float lift = ring <= kRings / 2 ? halfGap : -halfGap;
        for (int segment = 0; segment <= kSegments; ++segment) {
            const float angle = 2.0f * pi * static_cast<float>(segment) / kSegments;
            const glm::vec3 normal = Around(angle) * std::sin(polar) + glm::vec3(0.0f, std::cos(polar), 0.0f);
            const glm::vec2 uv(static_cast<float>(segment) / kSegments,
                               1.0f - static_cast<float>(ring) / kRings);
            geometry.vertices.push_back({normal * radius + glm::vec3(0.0f, lift, 0.0f), normal, uv});
        }
        // The equator twice, once for each half, so the straight side joins them.
        if (ring == kRings / 2 && halfGap > 0.0f) {
            for (int segment = 0; segment <= kSegments; ++segment) {
                const float angle = 2.0f * pi * static_cast<float>(segment) / kSegments;
                geometry.vertices.push_back({Around(angle) * radius - glm::vec3(0.0f, halfGap, 0.0f),
                                             Around(angle),
                                             {static_cast<float>(segment) / kSegments, 0.5f}});
            }
        }
    }
    // A capsule has 14 rows of vertices and so 13 bands between them; a sphere has 13 and 12.
    StitchRows(geometry, 0, kRings + (halfGap > 0.0f ? 1 : 0));
    return geometry;
}

void AddDisc(MeshGeometry& geometry, float y, bool facingUp) {
    const float pi = glm::pi<float>();
    const glm::vec3 normal(0.0f, facingUp ? 1.0f : -1.0f, 0.0f);
    const auto centre = static_cast<std::uint32_t>(geometry.vertices.size());
    geometry.vertices.push_back({{0.0f, y, 0.0f}, normal, {0.5f, 0.5f}});
    for (int segment = 0; segment <= kSegments; ++segment) {
        const float angle = 2.0f * pi * static_cast<float>(segment) / kSegments;
        const glm::vec3 rim = Around(angle) * 0.5f;
        geometry.vertices.push_back({rim + glm::vec3(0.0f, y, 0.0f), normal, {0.5f + rim.x, 0.5f - rim.z}});
    }
    for (std::uint32_t segment = 0; segment < static_cast<std::uint32_t>(kSegments); ++segment) {
        const std::uint32_t a = centre + 1 + segment;
        // Angles grow counter-clockwise seen from above, so the lower disc swaps two corners to
        // face down.
        if (facingUp) {
            for (const std::uint32_t index : {centre, a, a + 1})
                geometry.indices.push_back(index);
        } else {
            for (const std::uint32_t index : {centre, a + 1, a})
                geometry.indices.push_back(index);
        }
    }
}

MeshGeometry Cylinder() {
    MeshGeometry cylinder;
    const float pi = glm::pi<float>();
    // The upper row comes first, as StitchRows needs for its outward winding.
    for (const float y : {1.0f, -1.0f}) {
        for (int segment = 0; segment <= kSegments; ++segment) {
            const float angle = 2.0f * pi * static_cast<float>(segment) / kSegments;
            cylinder.vertices.push_back({Around(angle) * 0.5f + glm::vec3(0.0f, y, 0.0f),
                                         Around(angle),
                                         {static_cast<float>(segment) / kSegments, y > 0.0f ? 1.0f : 0.0f}});
        }
    }
    StitchRows(cylinder, 0, 1);
    // The discs bring their own rim vertices, because their normals point along y while the side's
    // point outwards.
    AddDisc(cylinder, 1.0f, true);
    AddDisc(cylinder, -1.0f, false);
    return cylinder;
}

}  // namespace

MeshGeometry BuildPrimitive(PrimitiveMesh mesh) {
    switch (mesh) {
        case PrimitiveMesh::Box:
            return Box();
        case PrimitiveMesh::Sphere:
            return RoundedColumn(0.5f, 0.0f);
        case PrimitiveMesh::Capsule:
            // The halves' poles at 0.5 move out by another 0.5, so the capsule spans y from -1 to
            // 1.
            return RoundedColumn(0.5f, 0.5f);
        case PrimitiveMesh::Cylinder:
            return Cylinder();
        case PrimitiveMesh::Plane: {
            MeshGeometry plane;
            AddQuad(plane, {0, 0, 0}, {0.5f, 0, 0}, {0, 0, -0.5f});
            return plane;
        }
        case PrimitiveMesh::Quad: {
            MeshGeometry quad;
            AddQuad(quad, {0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0});
            return quad;
        }
    }
    // Reached only by a value that is none of the enumerators.
    return Box();
}

}  // namespace engine::render
