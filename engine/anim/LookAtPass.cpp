#include "engine/anim/LookAtPass.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine::anim {
namespace {

constexpr float kQuarterTurn = glm::radians(90.0f);

// The turn `rotation` makes, 0 to pi.
float Angle(glm::quat rotation) {
    if (rotation.w < 0.0f)
        rotation = -rotation;
    return glm::angle(rotation);
}

void Turn(Transform& bone, const glm::quat& animated, const LookAtRequest& request, float part) {
    const float fraction = std::clamp(request.weight, 0.0f, 1.0f) * std::clamp(part, 0.0f, 1.0f);
    const glm::vec3 toTarget = request.position - bone.Position();
    if (fraction <= 0.0f || glm::length(toTarget) < 1e-5f)
        return;
    const glm::quat full = glm::rotation(glm::normalize(bone.Forward()), glm::normalize(toTarget));
    glm::quat wanted = glm::slerp(glm::quat(1, 0, 0, 0), full, fraction) * bone.Rotation();
    const glm::quat fromAnimated = wanted * glm::inverse(animated);
    const float limit = std::clamp(request.clamp, 0.0f, 1.0f) * kQuarterTurn;
    const float angle = Angle(fromAnimated);
    if (angle > limit)
        wanted = glm::slerp(glm::quat(1, 0, 0, 0), fromAnimated, limit / angle) * animated;
    bone.SetRotation(wanted);
}

}  // namespace

void ApplyLookAt(const LookAtBones& bones, const LookAtRequest& request) {
    if (!request.hasPosition || request.weight <= 0.0f)
        return;
    // The head and eyes are clamped against their animated pose, before the body carries them round.
    Transform* head = bones.head.Get();
    const glm::quat headAnimated = head ? head->Rotation() : glm::quat(1, 0, 0, 0);
    if (Transform* body = bones.body.Get())
        Turn(*body, body->Rotation(), request, request.body);
    if (head)
        Turn(*head, headAnimated, request, request.head);
    for (const Handle<Transform>& eye : bones.eyes) {
        if (Transform* bone = eye.Get())
            Turn(*bone, bone->Rotation(), request, request.eyes);
    }
}

}  // namespace engine::anim
