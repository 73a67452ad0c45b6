#pragma once

#include "engine/core/Component.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class RectTransform;

// Fits its object's rectangle to the screen's safe area, so what it holds stays clear of notches and
// rounded corners: the anchors become the safe area's place in the parent rectangle and the offsets
// zero. Put it on an element inside a canvas (a canvas's own rectangle always covers the screen). It
// fits at creation and again whenever the safe area or the parent rectangle changes (a rotation, a
// resized window).
class SafeArea final : public Component {
public:
    void OnCreate() override;
    void OnLateUpdate() override;

    // Fits now.
    void Apply();

private:
    Rect ParentArea(const RectTransform& rect) const;

    platform::PixelRect _fittedSafeArea;
    Rect _fittedParentArea;
};

}  // namespace engine::ui
