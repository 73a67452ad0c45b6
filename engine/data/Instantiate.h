#pragma once

#include <functional>
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/data/Template.h"

namespace engine::data {

struct InstantiateParams {
    // Under this parent with the template's local pose; else a root of the active scene.
    Transform* parent = nullptr;
    // World pose of the copy, when given.
    std::optional<glm::vec3> position;
    std::optional<glm::quat> rotation;
    // Runs when the copy and its fields exist, before any of its callbacks (injection goes here).
    std::function<void(GameObject&)> beforeActivation;
};

// Makes a copy of the template in the running engine's world; null (with the error logged) when the
// template is missing.
GameObject* Instantiate(const TemplateRef& source, const InstantiateParams& params = {});

}  // namespace engine::data
