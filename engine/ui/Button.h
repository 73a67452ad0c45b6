#pragma once

#include "engine/core/Event.h"
#include "engine/ui/PersistentListeners.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

// Raises onClick when pressed and released over it with the left button, or submitted while it is
// selected, as long as it is interactable; then makes the calls bound in scene data.
class Button final : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Event<> onClick;
    PersistentListeners persistentCalls;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit() override;

    static void Describe(data::Fields<Button>& fields) {
        DescribeSelectable(fields);
        fields.Add("persistentCalls", &Button::persistentCalls);
    }
};

}  // namespace engine::ui
