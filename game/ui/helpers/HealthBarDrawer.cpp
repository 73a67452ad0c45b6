#include "game/ui/helpers/HealthBarDrawer.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "game/enemies/movement/BodyTurn.h"

namespace Quorvane::UI {

void HealthBarDrawer::OnCreate() {
    _mainCamera = engine::render::Camera::Main();
}

void HealthBarDrawer::OnUpdate() {
    engine::Transform& transform = GetTransform();
    // Held weakly: once the camera found is gone (a level reload makes the player's anew), the main
    // camera of the moment takes its place.
    if (!_mainCamera)
        _mainCamera = engine::render::Camera::Main();
    if (const engine::render::Camera* camera = _mainCamera.Get()) {
        const glm::vec3 away = transform.Position() - camera->GetTransform().Position();
        transform.SetRotation(Gameplay::Enemies::LookRotationOr(away, transform.Rotation()));
    }
    engine::ui::Image* image = _healthBarImage.Get();
    if (!image)
        return;
    const float step = _reduceSpeed * engine::Engine::Current().Time().DeltaTime();
    const float fill = image->FillAmount();
    image->SetFillAmount(std::fabs(_target - fill) <= step ? _target
                                                           : fill + (_target > fill ? step : -step));
}

void HealthBarDrawer::SetValue(int newValue, int maxValue) {
    _target = static_cast<float>(newValue) / static_cast<float>(maxValue);
}

}  // namespace Quorvane::UI
