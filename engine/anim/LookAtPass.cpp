/*
 * Turns a body, head and eyes toward a target on top of their animated pose, and takes the turn
 * back. Apply reads the current rotations as the animated ones, so call Undo before applying again
 * to the same pose, or the turns add up.
 */
#include "engine/anim/LookAtPass.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine::anim {
namespace {

constexpr float kQuarterTurn = glm::radians(90.0f);

// The turn `rotation` makes, 0 to pi.
float Angle(glm::quat rotation) {
    // q and -q are the same rotation, but a negative w would read as more than pi: 270 degrees
    // instead of 90.
    if (rotation.w < 0.0f)
        rotation = -rotation;
    return glm::angle(rotation);
}

}  // namespace

void LookAtPass::Bind(Transform* body, Transform* head, const std::vector<Transform*>& eyes) {
    _body = {body};
    _head = {head};
    _eyes.clear();
    for (Transform* eye : eyes)
        _eyes.push_back({eye});
}

void LookAtPass::Turn(Bone& bone, const glm::quat& animated, const LookAtRequest& request, float part) {
    Transform* transform = bone.transform.Get();
    const float fraction = std::clamp(request.weight, 0.0f, 1.0f) * std::clamp(part, 0.0f, 1.0f);
    if (!transform || fraction <= 0.0f)
        return;
    const glm::vec3 toTarget = request.position - transform->Position();
    // A target on the bone itself gives no direction to normalize.
    if (glm::length(toTarget) < 1e-5f)
        return;
    const glm::quat full = glm::rotation(glm::normalize(transform->Forward()), glm::normalize(toTarget));
    glm::quat wanted = glm::slerp(glm::quat(1, 0, 0, 0), full, fraction) * transform->Rotation();
    const glm::quat fromAnimated = wanted * glm::inverse(animated);
    // A clamp of 0.5 allows 45 degrees from the animated rotation; a 60 degree turn is then scaled
    // by 45/60 = 0.75.
    const float limit = std::clamp(request.clamp, 0.0f, 1.0f) * kQuarterTurn;
    const float angle = Angle(fromAnimated);
    if (angle > limit)
        wanted = glm::slerp(glm::quat(1, 0, 0, 0), fromAnimated, limit / angle) * animated;
    // A repeated turn must not overwrite the rotation Undo restores.
    if (!bone.turned)
        bone.before = transform->LocalRotation();
    bone.turned = true;
    transform->SetRotation(wanted);
}

void LookAtPass::Apply(const LookAtRequest& request) {
    if (!request.hasPosition || request.weight <= 0.0f)
        return;
    // The head is clamped against its animated rotation, from before the body carries it round.
    const auto animated = [](const Bone& bone) {
        const Transform* transform = bone.transform.Get();
        return transform ? transform->Rotation() : glm::quat(1, 0, 0, 0);
    };
    const glm::quat head = animated(_head);
    Turn(_body, animated(_body), request, request.body);
    Turn(_head, head, request, request.head);
    for (Bone& eye : _eyes)
        Turn(eye, animated(eye), request, request.eyes);
}

void LookAtPass::Undo() {
    const auto undo = [](Bone& bone) {
        // Local rotations are restored, so the order of bones does not matter.
        if (Transform* transform = bone.turned ? bone.transform.Get() : nullptr)
            transform->SetLocalRotation(bone.before);
        bone.turned = false;
    };
    for (Bone& eye : _eyes)
        undo(eye);
    undo(_head);
    undo(_body);
}

}  // namespace engine::anim
