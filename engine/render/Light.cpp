/*
 * Keeps one list of enabled lights, appended to by OnEnable and erased from by OnDisable, so
 * AllEnabled reads in enabling order.
 */
#include "engine/render/Light.h"

#include <algorithm>

namespace engine::render {
namespace {

std::vector<Light*>& EnabledLights() {
    static std::vector<Light*> lights;
    return lights;
}

}  // namespace

const std::vector<Light*>& Light::AllEnabled() {
    return EnabledLights();
}

void Light::OnEnable() {
    EnabledLights().push_back(this);
}

void Light::OnDisable() {
    std::erase(EnabledLights(), this);
}

}  // namespace engine::render
