#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {

// Finds the graphics of its object's canvas under the pointer. It takes part while enabled; graphics
// of a canvas nested inside are left to that canvas's own raycaster.
class GraphicRaycaster final : public Component, public IRaycaster {
public:
    ~GraphicRaycaster() override;

    // Every active raycast-target graphic whose rectangle holds the point and whose groups let
    // raycasts through, top-most (last drawn) first.
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine::ui
