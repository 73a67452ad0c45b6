#pragma once

#include <memory>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/di/Container.h"
#include "game/framework/IService.h"
#include "game/framework/settings/SettingsService.h"
#include "game/player/input/GameInputActions.h"
#include "game/player/input/InputDeviceType.h"
#include "game/player/input/TouchInput.h"

namespace Quorvane::Input {

// The player's input for the whole run: the gameplay actions, the movement vector and interact
// press on request, and look input turned into a resolution-independent delta scaled by the user's
// sensitivity, raised as RotationInputReceivedEvent. Look is dropped while the game is paused.
// Where the player plays by touch, look comes from a finger on the right half of the screen
// (TouchInput) and the Look action is not read.
class InputService final : public Services::IService {
public:
    inline static engine::Event<> ActiveDeviceChangedEvent;
    inline static InputDeviceType ActiveDevice = InputDeviceType::Keyboard;

    using Dependencies = engine::di::Dependencies<Settings::SettingsService>;
    explicit InputService(Settings::SettingsService& settingsService);
    ~InputService() override;

    bool IsMobile = false;
    engine::Event<> ResetRotationEvent;
    engine::Event<glm::vec2> RotationInputReceivedEvent;

    void Initialize();

    GameInputActions& GameInput() { return *_gameInput; }
    glm::vec2 ScaleFactor() const { return _scaleFactor; }
    glm::vec2 Move() const;
    bool IsInteractedThisFrame() const;
    glm::vec2 Look() const { return GetLook(); }
    glm::vec2 GetLook() const;
    bool IsInteracted() const;
    bool IsSprinting() const;
    InputAction* GetAction(std::string_view nameOrId) const { return _gameInput->FindAction(nameOrId); }
    float Sensitivity() const { return _sensitivity; }

    // Handlers that nothing subscribes.
    void OnInteract(const InputActionContext& context);
    void OnAnyPerformed(const InputActionContext& context);

private:
    void OnLookPerformed(const InputActionContext& context);
    void OnRotationInput(glm::vec2 delta);
    glm::vec2 Scaled(glm::vec2 delta) const;
    void CheckDevice(const engine::input::InputControl* control, const InputAction& action);

    float _sensitivity = 1.0f;
    std::unique_ptr<TouchInput> _touchInput;
    Settings::SettingsService& _settingsService;
    glm::vec2 _scaleFactor{1.0f};
    std::unique_ptr<GameInputActions> _gameInput;
    engine::Event<const InputActionContext&>::Token _lookPerformed = 0;
    engine::Event<glm::vec2>::Token _touchLook = 0;
    engine::Event<float>::Token _sensitivityChanged = 0;
};

}  // namespace Quorvane::Input
