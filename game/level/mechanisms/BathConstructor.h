/*
 * Adds a timed finish to the base constructor. OnAllLocksUnlocked is the way in, working on the
 * tap, water and sound given in scene data, and the constants set its pace and the push on the
 * valve.
 */
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Transform.h"
#include "game/framework/sound/SoundMediator.h"
#include "game/level/mechanisms/BaseConstructor.h"

namespace Quorvane::Gameplay {

// A bath whose drain needs its tap: once fitted, the tap turns, the water sinks and the valve jumps.
class BathConstructor : public BaseConstructor {
public:
    static constexpr float kTurnTime = 0.7f;
    static constexpr float kDrainTime = 4.0f;
    static constexpr glm::vec3 kValveTorque{-10.0f, 0.0f, 0.0f};
    // An impulse in the valve's own axes: 4 along y and 0.5 towards negative z.
    static constexpr glm::vec3 kValveForce{0.0f, 4.0f, -0.5f};

    void OnAllLocksUnlocked() override;

    static void Describe(engine::data::Fields<BathConstructor>& fields) {
        BaseConstructor::Describe(fields);
        fields.Add("_installedView", &BathConstructor::_installedView)
            .Add("_water", &BathConstructor::_water)
            .Add("_lowWaterLevelY", &BathConstructor::_lowWaterLevelY)
            .Add("_drainSound", &BathConstructor::_drainSound)
            .Add("_rotation", &BathConstructor::_rotation);
    }

private:
    void ThrowValve() const;

    // Also the root of the search for the valve's rigidbody, which must sit on this object or
    // below it.
    engine::Handle<engine::Transform> _installedView;
    engine::Handle<engine::Transform> _water;
    // A height in the water's parent space, not a distance to sink: 0.1 means the water ends at
    // local y 0.1.
    float _lowWaterLevelY = 0.0f;
    Tools::Sound::AudioClipRef _drainSound;
    // Euler angles in degrees; the default is one full turn about x.
    glm::vec3 _rotation{360.0f, 0.0f, 0.0f};
};

}  // namespace Quorvane::Gameplay
