/*
 * Finds the movement target once at creation and then feeds it the horizontal axis on every
 * update.
 */
#include "game/player/input/CharacterInputController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/player/input/LegacyAxes.h"

namespace Quorvane::Input {

void CharacterInputController::OnCreate() {
    _controllable = GetGameObject().GetComponent<IControllable>();
    if (!_controllable)
        engine::Log::Error("There is no IControllable component on the object: " + GetGameObject().Name());
}

void CharacterInputController::OnUpdate() {
    // OnCreate has already logged the missing component, so the update returns quietly instead of
    // logging each frame.
    if (!_controllable)
        return;
    _controllable->Move(glm::vec3(LegacyAxes::Horizontal(), 0.0f, 0.0f));
}

}  // namespace Quorvane::Input
