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

    // The camera set in the scene, else the main camera; held weakly, so once it is gone the main
    // camera of the moment is looked up and kept in its place.
    engine::render::Camera* playerCamera() const;
    engine::ui::RectTransform* uiContainerOfPointers() const { return m_uiContainerOfPointers.Get(); }

    static void Describe(engine::data::Fields<OnScreenPointerController>& fields) {
        fields.Add("m_playerCamera", &OnScreenPointerController::m_playerCamera)
            .Add("m_uiContainerOfPointers", &OnScreenPointerController::m_uiContainerOfPointers);
    }

private:
    mutable engine::Handle<engine::render::Camera> m_playerCamera;
    engine::Handle<engine::ui::RectTransform> m_uiContainerOfPointers;
};

}  // namespace Quorvane::UI
