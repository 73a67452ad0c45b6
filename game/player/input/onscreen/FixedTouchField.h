#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PersistentListeners.h"
#include "engine/ui/PointerHandlers.h"

namespace Quorvane::Input {

// A reusable drag area: while pressed, each pointer move over it becomes a look-like delta (the move
// times 0.15, each axis negated when asked), raised on TouchChanged for the frame it happened in;
// after each frame, and on release, it is back at (0, 0). Scene data binds calls to TouchChanged.
class FixedTouchField final : public engine::Component,
                              public engine::ui::IPointerDownHandler,
                              public engine::ui::IPointerUpHandler,
                              public engine::ui::IPointerMoveHandler {
public:
    engine::Event<glm::vec2> TouchChanged;

    glm::vec2 Direction() const { return _directionOutput; }

    void OnLateUpdate() override;
    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;
    void OnPointerMove(engine::ui::PointerEventData& eventData) override;

    static void Describe(engine::data::Fields<FixedTouchField>& fields) {
        fields.Add("_magnitudeMultiplier", &FixedTouchField::_magnitudeMultiplier)
            .Add("_invertXOutputValue", &FixedTouchField::_invertXOutputValue)
            .Add("_invertYOutputValue", &FixedTouchField::_invertYOutputValue)
            .Add("TouchChanged", &FixedTouchField::_touchChangedCalls);
    }

private:
    glm::vec2 ApplyInversion(glm::vec2 direction) const;
    void Output(glm::vec2 direction);

    float _magnitudeMultiplier = 0.15f;
    bool _invertXOutputValue = false;
    bool _invertYOutputValue = true;
    bool _isPressed = false;
    glm::vec2 _directionOutput{0.0f};
    engine::ui::PersistentListeners _touchChangedCalls;
};

}  // namespace Quorvane::Input
