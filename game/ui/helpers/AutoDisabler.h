#pragma once

#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tween.h"

namespace Quorvane::UI {

// Switches its object off _disableTime seconds after each enabling (game time unless
// _isUnscaledTime); enabling it again starts the full wait afresh.
class AutoDisabler final : public engine::Component {
public:
    void OnEnable() override;

    void DisableObject();

    static void Describe(engine::data::Fields<AutoDisabler>& fields) {
        fields.Add("_disableTime", &AutoDisabler::_disableTime)
            .Add("_isUnscaledTime", &AutoDisabler::_isUnscaledTime);
    }

private:
    float _disableTime = 3.0f;
    bool _isUnscaledTime = false;
    engine::tween::Tween _timer;
};

}  // namespace Quorvane::UI
