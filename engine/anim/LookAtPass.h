#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine::anim {

// What SetLookAtWeight and SetLookAtPosition ask of one animation pass. Weights run 0 to 1.
struct LookAtRequest {
    float weight = 0.0f;  // of the whole pass
    float body = 0.0f;
    float head = 0.0f;
    float eyes = 0.0f;
    float clamp = 0.0f;  // no bone turns more than clamp x 90 degrees from its animated pose
    glm::vec3 position{0.0f};
    bool hasPosition = false;
};

struct LookAtBones {
    Handle<Transform> body;
    Handle<Transform> head;
    std::vector<Handle<Transform>> eyes;
};

// Turns each bone's forward (-z) toward the position, after the pose is sampled: the body by
// weight x body of the full turn, then the head (carried by the body) by weight x head of what is
// left, then the eyes by weight x eyes; each within the clamp of its own animated rotation.
void ApplyLookAt(const LookAtBones& bones, const LookAtRequest& request);

}  // namespace engine::anim
