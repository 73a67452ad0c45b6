/*
 * Runs the layout controllers at and below a rectangle, either at once or from a queue of handles
 * that RunPending drains through the same immediate rebuild.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    // Controllers may make or remove objects: the list is taken first, and each is asked whether it is
    // still there.
    std::vector<Handle<Component>> controllers;
    for (ILayoutController* controller : rect.GetGameObject().GetComponentsInChildren<ILayoutController>()) {
        if (auto* component = dynamic_cast<Component*>(controller))
            controllers.emplace_back(component);
    }
    for (const Handle<Component>& controller : controllers) {
        // Checked just before each call, since an earlier SetLayout may have destroyed or disabled
        // this controller.
        if (Component* component = controller.Get(); component && component->Enabled())
            dynamic_cast<ILayoutController&>(*component).SetLayout();
    }
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    if (std::find(_pending.begin(), _pending.end(), &rect) == _pending.end())
        _pending.emplace_back(rect);
}

void LayoutRebuilder::RunPending() {
    std::vector<Handle<RectTransform>> pending;
    // Emptying the queue first means a mark made during SetLayout waits for the next pass instead
    // of growing the vector being walked.
    pending.swap(_pending);
    for (const Handle<RectTransform>& rect : pending) {
        if (RectTransform* live = rect.Get())
            ForceRebuildLayoutImmediate(*live);
    }
}

}  // namespace engine::ui
