/*
 * Counts blows against a wall and swaps its intact view for the broken one on the last. Initialize
 * sets the starting views, Use gives sound and haptic feedback before it looks at the counter, and
 * only the breaking blow goes on to the base use and then to Break.
 */
#include "game/level/handlers/WallBreaker.h"

#include <string>

#include "engine/core/Log.h"
#include "game/framework/extensions/ArrayExtensions.h"

namespace Quorvane::Gameplay {

void WallBreaker::OnCreate() {
    ItemBreaker::OnCreate();
    _occlusionPortal = GetGameObject().GetComponent<engine::render::OcclusionPortal>();
}

void WallBreaker::Initialize() {
    ItemBreaker::Initialize();
    if (engine::GameObject* view = _originalView.Get())
        view->SetActive(true);
    if (engine::GameObject* view = _breakedView.Get())
        view->SetActive(false);
    if (_usageCount <= 0)
        engine::Log::Warning("WallBreaker on '" + GetGameObject().Name() + "' has a usage count of " +
                             std::to_string(_usageCount) + "; it never breaks");
}

void WallBreaker::Use(Item* item) {
    if (!_breakClips.empty()) {
        const auto& clip = Pellrune::Tools::Extensions::ArrayExtensions::RandomValue(_breakClips);
        // The list can hold an unset entry, so the drawn clip is tested as well as the list.
        if (clip)
            Tools::Sound::SoundMediator::PlayAtPointSfx3D(clip, GetTransform().Position(), 1.0f);
    }
    engine::platform::Haptics::Play(engine::platform::HapticPreset::Warning);
    // Counting down only from above 0, a wall set to 0 or below never reaches the breaking blow.
    if (_usageCount <= 0)
        return;
    // With a count of 3, two blows leave 2 and 1, and the third reaches 0 and breaks the wall.
    // Later blows return at the check above, though they have still sounded and vibrated.
    if (--_usageCount == 0) {
        ItemHandler::Use(item);
        Break();
    }
}

void WallBreaker::Break() {
    if (engine::render::OcclusionPortal* portal = _occlusionPortal.Get())
        portal->SetOpen(true);
    if (engine::GameObject* view = _originalView.Get())
        view->SetActive(false);
    if (engine::GameObject* view = _breakedView.Get())
        view->SetActive(true);
}

}  // namespace Quorvane::Gameplay
