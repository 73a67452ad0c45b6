/*
 * Passes input on an open list back to the drop-down that owns it: a row chooses its option or
 * cancels, and the blocker closes the list. The owner is looked up through its handle on each
 * event, so once it is gone the input is ignored.
 */
#include "engine/ui/DropdownList.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {

Selectable* DropdownItem::FindSelectable(MoveDirection direction) const {
    std::vector<Selectable*> rows;
    if (const Transform* list = GetTransform().Parent()) {
        for (const Transform* child : list->Children()) {
            auto* row = child->GetGameObject().GetComponent<DropdownItem>();
            if (row && row->IsAvailable())
                rows.push_back(row);
        }
    }
    return NearestAmong(direction, rows);
}

void DropdownItem::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left)
        OnSubmit();
}

void DropdownItem::OnSubmit() {
    // The index goes by value, since Select closes the list this row belongs to.
    if (Dropdown* dropdown = owner.Get(); dropdown && IsInteractable())
        dropdown->Select(index);
}

void DropdownItem::OnCancel() {
    if (Dropdown* dropdown = owner.Get())
        dropdown->Hide();
}

void DropdownBlocker::OnPointerClick(PointerEventData& eventData) {
    if (Dropdown* dropdown = owner.Get(); dropdown && eventData.button == PointerButton::Left)
        dropdown->Hide();
}

}  // namespace engine::ui
