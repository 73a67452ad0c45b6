#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PersistentListeners.h"
#include "engine/ui/PointerHandlers.h"

namespace Quorvane::Input {

// A reusable on-screen button that only tells: OnStateChanged(true) then OnDown when pressed,
// OnStateChanged(false) when released, each followed by the calls bound to it in scene data.
class FixedButton final : public engine::Component,
                          public engine::ui::IPointerDownHandler,
                          public engine::ui::IPointerUpHandler {
public:
    engine::Event<> OnDown;
    engine::Event<bool> OnStateChanged;

    bool IsPressed() const { return _isPressed; }

    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;

    static void Describe(engine::data::Fields<FixedButton>& fields) {
        fields.Add("OnDown", &FixedButton::_onDownCalls)
            .Add("OnStateChanged", &FixedButton::_onStateChangedCalls);
    }

private:
    void SetPressed(bool pressed);

    engine::ui::PersistentListeners _onDownCalls;
    engine::ui::PersistentListeners _onStateChangedCalls;
    bool _isPressed = false;
};

}  // namespace Quorvane::Input
