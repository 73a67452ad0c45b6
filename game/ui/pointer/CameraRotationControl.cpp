#include "game/ui/pointer/CameraRotationControl.h"

#include <string_view>

#include "engine/core/Transform.h"
#include "engine/input/InputModule.h"

namespace Quorvane::UI {
namespace {

float KeyAxis(std::string_view negative, std::string_view negativeArrow, std::string_view positive,
              std::string_view positiveArrow) {
    engine::input::InputModule* input = engine::input::InputModule::Current();
    if (!input)
        return 0.0f;
    const engine::input::Keyboard& keyboard = input->GetKeyboard();
    const bool down = keyboard.IsKeyDown(negative) || keyboard.IsKeyDown(negativeArrow);
    const bool up = keyboard.IsKeyDown(positive) || keyboard.IsKeyDown(positiveArrow);
    return static_cast<float>(up) - static_cast<float>(down);
}

}  // namespace

float CameraRotationControl::Horizontal() {
    return KeyAxis("a", "leftArrow", "d", "rightArrow");
}

float CameraRotationControl::Vertical() {
    return KeyAxis("s", "downArrow", "w", "upArrow");
}

void CameraRotationControl::OnUpdate() {
    engine::Transform& transform = GetTransform();
    const glm::vec3 degrees{Vertical(), Horizontal(), 0.0f};
    transform.SetLocalRotation(transform.LocalRotation() * engine::Transform::FromEuler(degrees));
}

}  // namespace Quorvane::UI
