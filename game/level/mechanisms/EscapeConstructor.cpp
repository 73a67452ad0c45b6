/*
 * Plays a sound and ends the level in a win when the finished mechanism is touched. Until then the
 * inherited lock check turns interactions away.
 */
#include "game/level/mechanisms/EscapeConstructor.h"

#include "engine/core/Log.h"
#include "engine/loc/LocalizedString.h"
#include "game/level/LevelLogic.h"

namespace Quorvane::Gameplay {

void EscapeConstructor::OnInteracted() {
    if (IsLocked())
        return;
    if (_unlockedSound)
        Tools::Sound::SoundMediator::PlaySfx(_unlockedSound, 1.0f);
    if (LevelLogic* level = LevelLogic::Instance.Get())
        level->GameWin();
    else
        engine::Log::Error("EscapeConstructor: no level controller to win the game");
}

void EscapeConstructor::OnAllLocksUnlocked() {
    // The base class runs first, then the label is replaced with the localized "escape" text.
    BaseConstructor::OnAllLocksUnlocked();
    _itemLabel = engine::loc::LocalizedString("Default", "escape").GetLocalizedString();
}

}  // namespace Quorvane::Gameplay
