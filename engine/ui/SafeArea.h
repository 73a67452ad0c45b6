#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/platform/Screen.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class RectTransform;

struct AnchorRange {
    glm::vec2 min;
    glm::vec2 max;
};

// The anchors that lay a rectangle over `safeArea` within `area` (both in screen pixels): the safe
// area's corners as fractions of `area`, kept within it. None when `area` has no size.
std::optional<AnchorRange> SafeAreaAnchors(const platform::PixelRect& safeArea, const Rect& area);

// Fits its object's rectangle to the screen's safe area, so what it holds stays clear of notches and
// rounded corners: the anchors become the safe area's place in the parent rectangle and the offsets
// zero. Put it on an element inside a canvas (a canvas's own rectangle always covers the screen). It
// fits at creation and again whenever the safe area or the parent rectangle changes (a rotation, a
// resized window).
class SafeArea final : public Component, public ILayoutController {
public:
    void OnCreate() override;
    void OnLateUpdate() override;

    // Fits now.
    void Apply();
    // A layout rebuild fits it at once.
    void SetLayout() override { Apply(); }

private:
    Rect ParentArea(const RectTransform& rect) const;

    platform::PixelRect _fittedSafeArea;
    Rect _fittedParentArea;
};

}  // namespace engine::ui
