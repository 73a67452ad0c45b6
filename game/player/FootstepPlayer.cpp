/*
 * Turns the controller's stream of footstep events into spaced sounds. OnStart first builds a
 * table from ground tag to sounds and then subscribes, so an event finds the table ready. Setup
 * problems are logged and the component carries on with whatever is usable.
 */
#include "game/player/FootstepPlayer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Quorvane::Gameplay {

void FootstepPlayer::OnStart() {
    BuildFootstepsConfigs();
    if (!_audioSource)
        engine::Log::Error(Owner() + " has no audio source; steps are not heard");
    if (FPSController* controller = _fpsController.Get()) {
        _footstepToken =
            controller->OnFootstepped.Subscribe([this](const std::string& tag) { OnFootstepped(tag); });
    } else {
        engine::Log::Error(Owner() + " has no FPSController; steps are not heard");
    }
}

void FootstepPlayer::OnDestroy() {
    // The controller may have gone first, with its event.
    if (FPSController* controller = _fpsController.Get(); controller && _footstepToken != 0)
        controller->OnFootstepped.Unsubscribe(_footstepToken);
    // Marks the subscription as gone, so a repeated call does nothing.
    _footstepToken = 0;
}

// Runs once from OnStart; entries added to the list later are not seen.
void FootstepPlayer::BuildFootstepsConfigs() {
    for (const auto& footsteps : _footstepsStaticDatas) {
        if (!footsteps) {
            engine::Log::Warning(Owner() + ": an empty footsteps entry is skipped");
            continue;
        }
        // The key must equal the tag that the controller reads from the ground object, or the step
        // finds no sounds.
        const std::string tag = GroundTypeName(footsteps->Type());
        if (tag.empty()) {
            engine::Log::Warning(Owner() + ": footsteps of an unknown ground kind " +
                                 std::to_string(static_cast<int>(footsteps->Type())) + " are skipped");
            continue;
        }
        if (footsteps->FootstepClips().empty())
            engine::Log::Warning(Owner() + ": the footsteps for '" + tag +
                                 "' have no clips; those steps are silent");
        // emplace leaves an existing key untouched, which is what keeps the first entry.
        if (!_footstepsConfigs.emplace(tag, footsteps).second)
            engine::Log::Warning(Owner() + ": '" + tag + "' is listed twice; the first entry is kept");
    }
}

// Events can come every frame, and those before _nextStepTime are dropped. With an interval of
// 0.5, a step at 10.0 s silences the events until 10.5 s. The next time counts from the step
// taken, so a late one does not cause a quick second.
void FootstepPlayer::OnFootstepped(const std::string& tag) {
    const double now = GetEngine().Time().Time();
    if (now < _nextStepTime)
        return;
    // A floor without sounds still starts the spacing, as a heard step would.
    if (const auto found = _footstepsConfigs.find(tag); found != _footstepsConfigs.end()) {
        if (engine::audio::AudioSource* source = _audioSource.Get())
            found->second->PlayFootstepSound(*source);
    }
    _nextStepTime = now + _walkStepInterval;
}

std::string FootstepPlayer::Owner() const {
    return "FootstepPlayer on '" + GetGameObject().Name() + "'";
}

}  // namespace Quorvane::Gameplay
