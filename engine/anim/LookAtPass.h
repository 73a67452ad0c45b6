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

// Turns bones' forward (-z) toward a position after the pose is sampled: the body by weight x body of
// the full turn, then the head (carried by the body) by weight x head of what is left, then the eyes
// by weight x eyes; none more than clamp x 90 degrees from its animated rotation. The turns are taken
// back before the next pose, so a bone no clip animates returns to where it was.
class LookAtPass {
public:
    void Bind(Transform* body, Transform* head, const std::vector<Transform*>& eyes);
    void Apply(const LookAtRequest& request);
    void Undo();

private:
    struct Bone {
        Handle<Transform> transform;
        glm::quat before{1.0f, 0.0f, 0.0f, 0.0f};  // local rotation before the turn
        bool turned = false;
    };
    void Turn(Bone& bone, const glm::quat& animated, const LookAtRequest& request, float part);

    Bone _body;
    Bone _head;
    std::vector<Bone> _eyes;
};

}  // namespace engine::anim
