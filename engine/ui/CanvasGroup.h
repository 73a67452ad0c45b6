#pragma once

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"

namespace engine::ui {

// What the groups on an object and above it allow, combined.
struct GroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// Fades and gates a whole subtree of the interface: alpha multiplies down the tree, and a group
// that is not interactable or does not block raycasts turns that off for everything below it.
class CanvasGroup final : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.0f, 1.0f); }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    // Set to start a fresh combination here, unaffected by the groups above.
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

    // The combination of every enabled group on `object` and its ancestors.
    static GroupState StateOf(const GameObject& object);
    // Whether some enabled group takes the pointer now: one that, with the groups above it, blocks
    // raycasts, as a shown window does. The window build frees the cursor while one does.
    static bool AnyTakesPointer();

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(data::Fields<CanvasGroup>& fields) {
        fields.Add("alpha", &CanvasGroup::_alpha)
            .Add("interactable", &CanvasGroup::_interactable)
            .Add("blocksRaycasts", &CanvasGroup::_blocksRaycasts)
            .Add("ignoreParentGroups", &CanvasGroup::_ignoreParentGroups);
    }

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace engine::ui
