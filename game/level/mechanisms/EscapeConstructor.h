#pragma once

#include "game/framework/sound/SoundMediator.h"
#include "game/level/mechanisms/BaseConstructor.h"

namespace Quorvane::Gameplay {

// The way out (a vehicle to repair): once every part is fitted, touching it wins the game.
class EscapeConstructor : public BaseConstructor {
public:
    void OnInteracted() override;
    void OnAllLocksUnlocked() override;

    static void Describe(engine::data::Fields<EscapeConstructor>& fields) {
        BaseConstructor::Describe(fields);
        fields.Add("_unlockedSound", &EscapeConstructor::_unlockedSound);
    }

private:
    Tools::Sound::AudioClipRef _unlockedSound;
};

}  // namespace Quorvane::Gameplay
