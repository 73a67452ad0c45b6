/*
 * Combines the object's current transform with its local box, computed afresh on each call with
 * nothing cached.
 */
#include "engine/render/Renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Transform.h"

namespace engine::render {

render::Bounds Renderer::Bounds() const {
    return WorldBounds(GetTransform().LocalToWorld(), _centre, _size);
}

glm::mat4 Renderer::BoxToWorld() const {
    // Reads right to left: a unit shape is scaled to the box, moved to its centre, then placed
    // with the object.
    return glm::scale(glm::translate(GetTransform().LocalToWorld(), _centre), _size);
}

}  // namespace engine::render
