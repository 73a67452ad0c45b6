#include "engine/render/Bounds.h"

namespace engine::render {

Bounds WorldBounds(const glm::mat4& toWorld, const glm::vec3& centre, const glm::vec3& size) {
    const glm::vec3 half = glm::abs(size) * 0.5f;
    glm::vec3 low(0.0f);
    glm::vec3 high(0.0f);
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 offset((corner & 1) ? half.x : -half.x, (corner & 2) ? half.y : -half.y,
                               (corner & 4) ? half.z : -half.z);
        const glm::vec3 point(toWorld * glm::vec4(centre + offset, 1.0f));
        low = corner == 0 ? point : glm::min(low, point);
        high = corner == 0 ? point : glm::max(high, point);
    }
    return Bounds{(low + high) * 0.5f, high - low};
}

}  // namespace engine::render
