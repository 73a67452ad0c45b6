/*
 * Checks the geometry built on the CPU for primitives and text. Primitives must fill their stated
 * half extents, have unit normals and wind their triangles outwards; text layout must centre and
 * wrap glyph quads inside a given box. Both are tested on plain vertex and quad lists, with no
 * engine or backend running.
 */
#include <string>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/render/FontAtlas.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/PrimitiveGeometry.h"

namespace {

namespace render = engine::render;

TEST(PrimitiveGeometryTest, EveryPrimitiveFitsItsBoundsWithOutwardFacingTriangles) {
    for (const render::PrimitiveMesh mesh :
         {render::PrimitiveMesh::Box, render::PrimitiveMesh::Sphere, render::PrimitiveMesh::Capsule,
          render::PrimitiveMesh::Cylinder, render::PrimitiveMesh::Plane, render::PrimitiveMesh::Quad}) {
        const render::MeshGeometry geometry = render::BuildPrimitive(mesh);
        const glm::vec3 half = render::PrimitiveHalfExtents(mesh);
        ASSERT_FALSE(geometry.indices.empty());
        // The winding loop below reads three indices at a time and relies on this.
        ASSERT_EQ(geometry.indices.size() % 3, 0u);
        // Collects the largest absolute coordinate on each axis. Matching it to the half extents
        // means that no vertex sticks out and that at least one touches the bounds on every axis.
        glm::vec3 reach(0.0f);
        for (const render::MeshVertex& vertex : geometry.vertices) {
            reach = glm::max(reach, glm::abs(vertex.position));
            EXPECT_NEAR(glm::length(vertex.normal), 1.0f, 1e-4f);
        }
        EXPECT_NEAR(reach.x, half.x, 1e-4f) << static_cast<int>(mesh);
        EXPECT_NEAR(reach.y, half.y, 1e-4f) << static_cast<int>(mesh);
        EXPECT_NEAR(reach.z, half.z, 1e-4f) << static_cast<int>(mesh);
        // Counter-clockwise seen from outside: each face's winding normal agrees with its vertices'.
        for (std::size_t i = 0; i < geometry.indices.size(); i += 3) {
            const render::MeshVertex& a = geometry.vertices.at(geometry.indices[i]);
            const render::MeshVertex& b = geometry.vertices.at(geometry.indices[i + 1]);
            const render::MeshVertex& c = geometry.vertices.at(geometry.indices[i + 2]);
            const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
            // A triangle with no area has a zero cross product, which would fail the strict
            // comparison below without being wound wrongly.
            if (glm::length(face) < 1e-8f)
                continue;  // the poles of the sphere
            // The three normals are summed because on curved shapes they differ from corner to
            // corner; the sum points roughly along the face.
            EXPECT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0.0f)
                << static_cast<int>(mesh) << " " << i;
        }
    }
}

TEST(FontAtlasTest, TextIsCentredInItsBoxAndWrapsAtWords) {
    std::string error;
    const auto font = render::FontAtlas::Load(render::FontAtlas::kDefaultFont, error);
    ASSERT_TRUE(font) << error;
    const auto line = font->Layout("Continue", 20.0f, {0, 0}, {400, 100});
    // One quad for each of the eight letters.
    ASSERT_EQ(line.size(), 8u);
    const float left = line.front().min.x;
    const float right = line.back().max.x;
    EXPECT_NEAR((left + right) * 0.5f, 200.0f, 3.0f);
    EXPECT_GT(line.front().min.y, 30.0f);
    EXPECT_LT(line.front().max.y, 70.0f);

    const auto wrapped = font->Layout("days left to escape", 20.0f, {0, 0}, {80, 200});
    // Starting from opposite extremes lets the first glyph replace both, and an empty layout gives
    // a negative height that fails the last check.
    float lowest = 1e9f;
    float highest = -1e9f;
    for (const render::GlyphQuad& glyph : wrapped) {
        lowest = std::min(lowest, glyph.min.y);
        highest = std::max(highest, glyph.max.y);
        // One unit of slack on either side of the 80 wide box.
        EXPECT_GE(glyph.min.x, -1.0f);
        EXPECT_LE(glyph.max.x, 81.0f);
    }
    EXPECT_GT(highest - lowest, 45.0f) << "the words should wrap onto three lines or more";
}

TEST(FontAtlasTest, AMissingFontIsAnError) {
    std::string error;
    // Failure shows as an empty result, with the path in the error text.
    EXPECT_FALSE(render::FontAtlas::Load("/nonexistent/font.ttf", error));
    EXPECT_NE(error.find("/nonexistent/font.ttf"), std::string::npos);
}

}  // namespace
