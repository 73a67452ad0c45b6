/*
 * Declares a mechanism that turns its own transform once its locks are open. The target rotation,
 * sound and turning time come from described fields, while the delay before opening is a constant.
 */
#pragma once

#include <glm/vec3.hpp>

#include "game/framework/sound/SoundMediator.h"
#include "game/level/mechanisms/BaseConstructor.h"

namespace Quorvane::Gameplay {

// A hidden door that swings open a moment after its last offering.
class SecretDoorConstructor : public BaseConstructor {
public:
    static constexpr float kOpenDelay = 1.0f;

    void OnAllLocksUnlocked() override;

    static void Describe(engine::data::Fields<SecretDoorConstructor>& fields) {
        BaseConstructor::Describe(fields);
        fields.Add("_openedRotation", &SecretDoorConstructor::_openedRotation)
            .Add("_openSound", &SecretDoorConstructor::_openSound)
            .Add("_duration", &SecretDoorConstructor::_duration);
    }

private:
    void Open();

    // Target local rotation, not an amount added to the current one.
    glm::vec3 _openedRotation{0.0f};
    Tools::Sound::AudioClipRef _openSound;
    float _duration = 3.0f;
};

}  // namespace Quorvane::Gameplay
