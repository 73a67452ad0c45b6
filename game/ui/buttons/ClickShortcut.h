#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/InputAction.h"
#include "game/player/input/InputService.h"

namespace Quorvane::UI {

// The keyboard's and gamepad's way to a control: when its action of the "UI" input map is
// performed, the clickable on this object gets the primary click that a pointer at its middle would
// give it, so only while it is shown and nothing lies over it. One press clicks one shortcut at
// most: a shortcut that shows a panel does not also press the panel's own shortcut for that key, and
// the submit key goes to the control the keys selected when there is one.
class ClickShortcut final : public engine::Component {
public:
    void Construct(Input::InputService& inputService) { _inputService = &inputService; }

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::data::Fields<ClickShortcut>& fields) {
        fields.Add("_action", &ClickShortcut::_action);
    }

private:
    void OnPerformed();

    std::string _action = "Submit";
    Input::InputService* _inputService = nullptr;
    engine::input::InputAction* _bound = nullptr;
    engine::input::InputAction::Notification::Token _token = 0;
    // The frame of the last click by any shortcut, and the engine whose frame it was.
    inline static const engine::Engine* _clickedIn = nullptr;
    inline static std::int64_t _clickedFrame = -1;
};

}  // namespace Quorvane::UI
