#pragma once

#include <glm/glm.hpp>

namespace engine::render {

// An axis-aligned box in world space.
struct Bounds {
    glm::vec3 centre{0.0f};
    glm::vec3 size{0.0f};

    glm::vec3 Extents() const { return size * 0.5f; }
    glm::vec3 Min() const { return centre - Extents(); }
    glm::vec3 Max() const { return centre + Extents(); }

    bool Contains(const glm::vec3& point) const {
        return glm::all(glm::greaterThanEqual(point, Min())) && glm::all(glm::lessThanEqual(point, Max()));
    }
    bool Contains(const Bounds& inner) const {
        return glm::all(glm::greaterThanEqual(inner.Min(), Min())) &&
               glm::all(glm::lessThanEqual(inner.Max(), Max()));
    }
    // Boxes that only touch at a face do not overlap.
    bool Overlaps(const Bounds& other) const {
        return glm::all(glm::lessThan(Min(), other.Max())) && glm::all(glm::lessThan(other.Min(), Max()));
    }
};

// The world box that holds a local box (centre and size in a space placed by `toWorld`).
Bounds WorldBounds(const glm::mat4& toWorld, const glm::vec3& centre, const glm::vec3& size);

}  // namespace engine::render
