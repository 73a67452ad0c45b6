#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"

namespace engine::render {

// A perspective view of the world through its object: it looks down the object's forward (-z) with
// y up, over the whole screen.
class Camera final : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    // The enabled camera on an object tagged "MainCamera" that was enabled first; null when none.
    static Camera* Main();

    // Screen width over height.
    static float Aspect();
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;

    // A world point in screen pixels, from the bottom-left corner, with z the distance in front of
    // the camera along its forward (negative behind it).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(data::Fields<Camera>& fields) {
        fields.Add("fieldOfView", &Camera::fieldOfView)
            .Add("nearClipPlane", &Camera::nearClipPlane)
            .Add("farClipPlane", &Camera::farClipPlane);
    }
};

}  // namespace engine::render
