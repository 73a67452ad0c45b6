#pragma once

#include <string>

#include <gtest/gtest.h>
#include <glm/vec2.hpp>

#include "engine/core/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace ui_test {

namespace ui = engine::ui;

// An engine with an event system and one canvas at the reference resolution; the screen size and
// safe area are process-wide, so every test gets them back as they were.
class UiFixture : public ::testing::Test {
protected:
    engine::Engine engine;
    ui::EventSystem& eventSystem =
        engine.GetWorld().CreateObject("EventSystem").AddComponent<ui::EventSystem>();
    ui::Canvas& canvas = MakeCanvas("Canvas", 0);

    ~UiFixture() override {
        engine::platform::Screen::SetSize(1920, 1080);
        engine::platform::Screen::ResetSafeArea();
    }

    ui::Canvas& MakeCanvas(const std::string& name, int sortingOrder) {
        engine::GameObject& object = engine.GetWorld().CreateObject(name);
        object.AddComponent<ui::RectTransform>();
        auto& made = object.AddComponent<ui::Canvas>();
        made.sortingOrder = sortingOrder;
        object.AddComponent<ui::GraphicRaycaster>();
        return made;
    }

    // An element with a rectangle of `size` canvas units whose bottom-left corner sits at `corner`
    // of its parent.
    ui::RectTransform& Element(const std::string& name, engine::Component& parent, glm::vec2 corner = {0, 0},
                               glm::vec2 size = {100, 100}) {
        engine::GameObject& object = engine.GetWorld().CreateObject(name, &parent.GetTransform());
        auto& rect = object.AddComponent<ui::RectTransform>();
        rect.anchorMin = rect.anchorMax = rect.pivot = {0.0f, 0.0f};
        rect.anchoredPosition = corner;
        rect.sizeDelta = size;
        return rect;
    }
    ui::Image& ImageAt(const std::string& name, engine::Component& parent, glm::vec2 corner = {0, 0},
                       glm::vec2 size = {100, 100}) {
        return Element(name, parent, corner, size).GetGameObject().AddComponent<ui::Image>();
    }

    // The name of the top-most object under the point, or "" when none.
    std::string TopAt(glm::vec2 point) {
        ui::PointerEventData pointer(eventSystem);
        pointer.position = point;
        std::vector<ui::RaycastResult> results;
        eventSystem.RaycastAll(pointer, results);
        return results.empty() ? std::string() : results.front().gameObject->Name();
    }
};

}  // namespace ui_test
