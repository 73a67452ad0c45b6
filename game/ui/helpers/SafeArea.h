#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/data/TypeRegistry.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Quorvane::UI {

// Fits its rectangle's anchors to the screen's safe area once, when it is made: the safe area's
// corners as fractions of the screen. A later change of the screen is not followed (the interface
// toolkit's own engine::ui::SafeArea does that). A screen of no size leaves the layout as it was.
class SafeArea final : public engine::Component {
public:
    void OnCreate() override;

    // Reads the screen's safe area and fits to it now.
    void UpdateSafeArea();

    static void Describe(engine::data::Fields<SafeArea>& /*fields*/) {}

private:
    engine::Handle<engine::ui::RectTransform> _rectTransform;
    engine::platform::PixelRect _safeArea;
};

}  // namespace Quorvane::UI
