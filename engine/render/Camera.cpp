/*
 * Finds the enabled cameras and converts between world space and screen pixels. OnEnable and
 * OnDisable keep the shared list that Main and AllInDrawOrder read. The matrices are computed
 * afresh on each call from the transform, the lens fields and the current screen size, so nothing
 * here needs updating after a move or a resize. WorldToScreenPoint and ScreenPointToRay use the
 * same two matrices in opposite directions.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/EnabledList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"

namespace engine::render {

Camera* Camera::Main() {
    for (Camera* camera : EnabledList<Camera>::All()) {
        if (camera->GetGameObject().CompareTag("MainCamera"))
            return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::AllInDrawOrder() {
    // The sort works on a local vector, so the enabling order that Main depends on is not
    // disturbed.
    std::vector<Camera*> cameras = EnabledList<Camera>::All();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

float Camera::Aspect() {
    // At least 1, so a screen of zero height does not divide by zero.
    const int height = std::max(platform::Screen::Height(), 1);
    return static_cast<float>(platform::Screen::Width()) / static_cast<float>(height);
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& transform = GetTransform();
    // The view has no scale: only where the camera is and where it looks.
    const glm::mat4 cameraToWorld =
        glm::translate(glm::mat4(1.0f), transform.Position()) * glm::mat4_cast(transform.Rotation());
    return glm::inverse(cameraToWorld);
}

glm::mat4 Camera::ProjectionMatrix() const {
    return glm::perspective(glm::radians(fieldOfView), Aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec4 view = ViewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = ProjectionMatrix() * view;
    const float depth = -view.z;
    // Behind the camera w is negative and the point comes out mirrored through the centre; callers
    // that mark off-screen targets undo that from the sign of z.
    const float w = clip.w == 0.0f ? 1e-6f : clip.w;
    const glm::vec2 ndc{clip.x / w, clip.y / w};
    const glm::vec2 screen{static_cast<float>(platform::Screen::Width()),
                           static_cast<float>(platform::Screen::Height())};
    // Maps -1..1 to pixels: on a 1920 wide screen, x = 0.5 becomes 0.75 * 1920 = 1440.
    return {(ndc.x * 0.5f + 0.5f) * screen.x, (ndc.y * 0.5f + 0.5f) * screen.y, depth};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    const glm::vec2 size{static_cast<float>(std::max(platform::Screen::Width(), 1)),
                         static_cast<float>(std::max(platform::Screen::Height(), 1))};
    // Undoes the mapping of WorldToScreenPoint: 1440 / 1920 * 2 - 1 = 0.5.
    const glm::vec2 ndc = screen / size * 2.0f - 1.0f;
    const glm::mat4 clipToWorld = glm::inverse(ProjectionMatrix() * ViewMatrix());
    // Takes clip depth -1 as the near plane and 1 as the far one, GLM's default range. Both points
    // need the division by w, since an inverse projection does not give w = 1.
    const glm::vec4 nearPoint = clipToWorld * glm::vec4(ndc, -1.0f, 1.0f);
    const glm::vec4 farPoint = clipToWorld * glm::vec4(ndc, 1.0f, 1.0f);
    const glm::vec3 origin = glm::vec3(nearPoint) / nearPoint.w;
    return Ray{origin, glm::normalize(glm::vec3(farPoint) / farPoint.w - origin)};
}

void Camera::OnEnable() {
    EnabledList<Camera>::Add(*this);
}

void Camera::OnDisable() {
    EnabledList<Camera>::Remove(*this);
}

}  // namespace engine::render
