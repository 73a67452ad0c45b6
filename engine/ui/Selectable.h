#pragma once

#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"

namespace engine::ui {

// An interface element the player can operate: buttons, sliders, toggles and drop-downs.
class Selectable : public Component {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    // Operable now: interactable itself, active and enabled, and let through by its groups.
    bool IsInteractable() const;

    template <class T>
    static void DescribeSelectable(data::Fields<T>& fields) {
        fields.Add("interactable", &Selectable::_interactable);
    }

private:
    bool _interactable = true;
};

}  // namespace engine::ui
