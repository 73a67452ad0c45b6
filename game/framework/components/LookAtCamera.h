#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace Quorvane {

// A billboard: every frame its forward points back at the main camera's view (opposite the way the
// camera looks) and its up is the camera's, so its face shows to the viewer and leans with the
// camera. The camera is found at the first frame and held by a weak handle: while it lives it is
// kept (a newer main camera is not taken), and once it is gone the next frame finds the main camera
// of the moment.
class LookAtCamera final : public engine::Component {
public:
    void OnStart() override;
    void OnUpdate() override;

    engine::render::Camera* MainCamera() const { return _mainCamera.Get(); }

private:
    engine::Handle<engine::render::Camera> _mainCamera;
};

}  // namespace Quorvane
