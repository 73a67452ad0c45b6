#pragma once

#include "engine/core/Event.h"
#include "engine/ui/PersistentListeners.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

// Raises onClick when pressed and released over it with the left button while it is interactable,
// then makes the calls bound in scene data.
class Button final : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;
    PersistentListeners persistentCalls;

    void OnPointerClick(PointerEventData& eventData) override;

    static void Describe(data::Fields<Button>& fields) {
        DescribeSelectable(fields);
        fields.Add("persistentCalls", &Button::persistentCalls);
    }
};

}  // namespace engine::ui
