#pragma once

#include <glm/vec4.hpp>

namespace engine::render {

// The lighting of the loaded world that no object owns: the three-colour ambient gradient.
// One instance is an engine service; the renderer reads it every frame.
class RenderSettings {
public:
    glm::vec4 ambientSkyColor{0.9f, 0.9f, 0.9f, 1.0f};
    glm::vec4 ambientEquatorColor{0.2f, 0.2f, 0.2f, 1.0f};
    glm::vec4 ambientGroundColor{0.49f, 0.49f, 0.49f, 1.0f};
};

}  // namespace engine::render
