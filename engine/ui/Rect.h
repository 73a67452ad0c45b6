#pragma once

#include <glm/vec2.hpp>

namespace engine::ui {

// An axis-aligned rectangle in screen pixels, origin at the bottom left, y up.
struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};

    glm::vec2 Max() const { return min + size; }
    glm::vec2 Center() const { return min + size * 0.5f; }
    // Edges included, so neighbouring elements that share an edge both answer there.
    bool Contains(const glm::vec2& point) const {
        const glm::vec2 max = Max();
        return point.x >= min.x && point.y >= min.y && point.x <= max.x && point.y <= max.y;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine::ui
