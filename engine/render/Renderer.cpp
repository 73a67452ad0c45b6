#include "engine/render/Renderer.h"

#include <glm/common.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Transform.h"

namespace engine::render {

render::Bounds Renderer::Bounds() const {
    const glm::mat4 toWorld = GetTransform().LocalToWorld();
    const glm::vec3 half = glm::abs(_size) * 0.5f;
    glm::vec3 low(0.0f);
    glm::vec3 high(0.0f);
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 offset((corner & 1) ? half.x : -half.x, (corner & 2) ? half.y : -half.y,
                               (corner & 4) ? half.z : -half.z);
        const glm::vec3 point(toWorld * glm::vec4(_centre + offset, 1.0f));
        low = corner == 0 ? point : glm::min(low, point);
        high = corner == 0 ? point : glm::max(high, point);
    }
    return render::Bounds{(low + high) * 0.5f, high - low};
}

glm::mat4 Renderer::BoxToWorld() const {
    return glm::scale(glm::translate(GetTransform().LocalToWorld(), _centre), _size);
}

}  // namespace engine::render
