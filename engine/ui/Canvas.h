#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/EnabledList.h"
#include "engine/data/TypeRegistry.h"

namespace engine::ui {

// The root of a screen-space interface, drawn over the world. Canvases with a higher sort order are
// drawn later, on top. The scaler keeps the layout made at the reference resolution on any screen,
// weighing the width and height ratios by matchWidthOrHeight (0 width, 1 height) on a log scale.
class Canvas final : public Component {
public:
    int sortingOrder = 0;
    glm::vec2 referenceResolution{1920.0f, 1080.0f};
    float matchWidthOrHeight = 0.5f;

    // Pixels per canvas unit at the current screen size.
    float ScaleFactor() const;

    static const std::vector<Canvas*>& AllEnabled() { return EnabledList<Canvas>::All(); }
    void OnEnable() override { EnabledList<Canvas>::Add(*this); }
    void OnDisable() override { EnabledList<Canvas>::Remove(*this); }

    static void Describe(data::Fields<Canvas>& fields) {
        fields.Add("sortingOrder", &Canvas::sortingOrder)
            .Add("referenceResolution", &Canvas::referenceResolution)
            .Add("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    }
};

}  // namespace engine::ui
