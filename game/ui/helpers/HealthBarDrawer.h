#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

namespace Quorvane::UI {

// A bar over something in the world: it keeps facing away from the main camera and lets its filled
// image run toward the value last set, at _reduceSpeed of fill a second of game time.
class HealthBarDrawer final : public engine::Component {
public:
    void OnCreate() override;
    void OnUpdate() override;

    void SetValue(int newValue, int maxValue);

    static void Describe(engine::data::Fields<HealthBarDrawer>& fields) {
        fields.Add("_healthBarImage", &HealthBarDrawer::_healthBarImage)
            .Add("_reduceSpeed", &HealthBarDrawer::_reduceSpeed)
            .Add("_target", &HealthBarDrawer::_target);
    }

private:
    engine::Handle<engine::ui::Image> _healthBarImage;
    float _reduceSpeed = 2.0f;
    float _target = 1.0f;
    engine::Handle<engine::render::Camera> _mainCamera;
};

}  // namespace Quorvane::UI
