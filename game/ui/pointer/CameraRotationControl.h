#pragma once

#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"

namespace Quorvane::UI {

// A demonstration left in the project that no scene uses: each frame it turns its object by the
// keyboard axes, one degree per frame, "Horizontal" (a/d, left/right arrows) about y and "Vertical"
// (s/w, down/up arrows) about x, after its current rotation.
class CameraRotationControl final : public engine::Component {
public:
    void OnUpdate() override;

    static void Describe(engine::data::Fields<CameraRotationControl>& fields) {
        fields.Add("speed", &CameraRotationControl::speed);
    }

private:
    float speed = 1.0f;  // kept for scenes that set it; the turn is one degree per frame
};

}  // namespace Quorvane::UI
