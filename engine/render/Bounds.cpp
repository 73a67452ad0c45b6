#include "engine/render/Bounds.h"

namespace engine::render {

Bounds WorldBounds(const glm::mat4& toWorld, const glm::vec3& centre, const glm::vec3& size) {
    // Each world half extent is the local ones weighted by how far each local axis leans onto it.
    const glm::mat3 linear(toWorld);
    const glm::mat3 leaning(glm::abs(linear[0]), glm::abs(linear[1]), glm::abs(linear[2]));
    return Bounds{glm::vec3(toWorld * glm::vec4(centre, 1.0f)), leaning * glm::abs(size)};
}

}  // namespace engine::render
