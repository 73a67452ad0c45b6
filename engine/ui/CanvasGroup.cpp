/*
 * Combines the groups on an object and its ancestors into one state, worked out afresh on each
 * call, so a changed group or parent needs no update elsewhere. The list of enabled groups serves
 * the pointer query.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/EnabledList.h"
#include "engine/core/GameObject.h"

namespace engine::ui {

void CanvasGroup::OnEnable() {
    EnabledList<CanvasGroup>::Add(*this);
}

void CanvasGroup::OnDisable() {
    EnabledList<CanvasGroup>::Remove(*this);
}

bool CanvasGroup::AnyTakesPointer() {
    return std::ranges::any_of(EnabledList<CanvasGroup>::All(), [](const CanvasGroup* group) {
        // The group's own flag is tested first, which spares the walk up the parents.
        return group->_blocksRaycasts && StateOf(group->GetGameObject()).blocksRaycasts;
    });
}

GroupState CanvasGroup::StateOf(const GameObject& object) {
    GroupState state;
    for (const Transform* at = &object.GetTransform(); at; at = at->Parent()) {
        bool stop = false;
        for (const auto& component : at->GetGameObject().Components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (!group || !group->IsActiveAndEnabled())
                continue;
            // Alpha read from data may be out of range; the setter clamps but fields are raw.
            state.alpha *= std::clamp(group->_alpha, 0.0f, 1.0f);
            state.interactable = state.interactable && group->_interactable;
            state.blocksRaycasts = state.blocksRaycasts && group->_blocksRaycasts;
            stop = stop || group->_ignoreParentGroups;
        }
        // Checked after the whole object, so groups beside the ignoring one still count. Alpha 0.5
        // under 0.5 gives 0.25, or 0.5 when the lower group ignores its parents.
        if (stop)
            break;
    }
    return state;
}

}  // namespace engine::ui
