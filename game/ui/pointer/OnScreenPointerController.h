#pragma once

#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Quorvane::UI {

// The level's holder of what item pointers need: the camera whose view they test and the interface
// rectangle their images go under.
class OnScreenPointerController final : public engine::Component {
public:
    // The controller of the current scene; a weak handle, so empty once that scene has gone.
    inline static engine::Handle<OnScreenPointerController> Instance;

    void OnCreate() override;

    engine::render::Camera* playerCamera() const { return m_playerCamera.Get(); }
    engine::ui::RectTransform* uiContainerOfPointers() const { return m_uiContainerOfPointers.Get(); }

    static void Describe(engine::data::Fields<OnScreenPointerController>& fields) {
        fields.Add("m_playerCamera", &OnScreenPointerController::m_playerCamera)
            .Add("m_uiContainerOfPointers", &OnScreenPointerController::m_uiContainerOfPointers);
    }

private:
    engine::Handle<engine::render::Camera> m_playerCamera;
    engine::Handle<engine::ui::RectTransform> m_uiContainerOfPointers;
};

}  // namespace Quorvane::UI
