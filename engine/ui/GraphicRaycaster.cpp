#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// A raycaster torn down with its engine may never see OnDisable; it must not stay registered.
GraphicRaycaster::~GraphicRaycaster() {
    EventSystem::RemoveRaycaster(*this);
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    const Canvas* canvas = GetGameObject().GetComponent<Canvas>();
    if (!canvas || !canvas->IsActiveAndEnabled())
        return;
    // Depth first from the canvas is drawing order: later graphics are drawn over earlier ones.
    const std::vector<Graphic*> graphics = GetGameObject().GetComponentsInChildren<Graphic>();
    for (std::size_t i = graphics.size(); i-- > 0;) {
        const Graphic& graphic = *graphics[i];
        if (!graphic.IsActiveAndEnabled() || !graphic.RaycastTarget())
            continue;
        const RectTransform* rect = graphic.GetRectTransform();
        if (!rect || rect->GetCanvas() != canvas || !rect->ShowsScreenPoint(eventData.position))
            continue;
        if (!CanvasGroup::StateOf(graphic.GetGameObject()).blocksRaycasts)
            continue;
        results.push_back(RaycastResult{Handle<GameObject>(graphic.GetGameObject()), this, 0.0f,
                                        canvas->sortingOrder, static_cast<int>(i)});
    }
}

void GraphicRaycaster::OnEnable() {
    EventSystem::AddRaycaster(*this);
}

void GraphicRaycaster::OnDisable() {
    EventSystem::RemoveRaycaster(*this);
}

}  // namespace engine::ui
