#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "engine/data/TypeRegistry.h"

namespace engine::render {

// What a camera fills its picture with before it draws: the sky, a solid colour, or nothing at
// all (it keeps what the cameras below drew and only starts a fresh depth, as a held-item view does).
enum class CameraClearFlags { Skybox, SolidColor, Depth };

// A half-line in world space: where it starts and the unit direction it goes in.
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, -1.0f};
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A perspective view of the world through its object: it looks down the object's forward (-z) with
// y up, over the whole screen.
class Camera final : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    glm::vec4 backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    // The layers of the objects this camera draws.
    LayerMask cullingMask = LayerMask::Everything();
    // Cameras draw from the lowest depth up; a higher one lands on top.
    float depth = 0.0f;

    // The enabled camera on an object tagged "MainCamera" that was enabled first; null when none.
    static Camera* Main();
    // Every enabled camera by depth, lowest first; equal depths keep the order they were enabled in.
    static std::vector<Camera*> AllInDrawOrder();

    // Screen width over height.
    static float Aspect();
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;

    // A world point in screen pixels, from the bottom-left corner, with z the distance in front of
    // the camera along its forward (negative behind it).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // The ray from the near clip plane through a screen point (pixels from the bottom left), the
    // inverse of WorldToScreenPoint: every point on it shows at that screen point.
    Ray ScreenPointToRay(const glm::vec2& screen) const;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(data::Fields<Camera>& fields) {
        fields.Add("fieldOfView", &Camera::fieldOfView)
            .Add("nearClipPlane", &Camera::nearClipPlane)
            .Add("farClipPlane", &Camera::farClipPlane)
            .Add("clearFlags", &Camera::clearFlags)
            .Add("backgroundColor", &Camera::backgroundColor)
            .Add("cullingMask", &Camera::cullingMask)
            .Add("depth", &Camera::depth);
    }
};

}  // namespace engine::render
