#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Dropdown;

// A row of an open drop-down's list: clicked or submitted, it chooses its option; cancel closes the
// list. Keys move only among the rows of its own list.
class DropdownItem final : public Selectable,
                           public IPointerClickHandler,
                           public ISubmitHandler,
                           public ICancelHandler {
public:
    Handle<Dropdown> owner;
    int index = 0;

    Selectable* FindSelectable(MoveDirection direction) const override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit() override;
    void OnCancel() override;
};

// The screen-wide catch behind an open list: a click beside the list closes it.
class DropdownBlocker final : public Component, public IPointerClickHandler {
public:
    Handle<Dropdown> owner;

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine::ui
