/*
 * Declares a hiding place whose state is two flags: _canUse tells whether it is free, _inProcess
 * whether the short guard after a touch is running. Interact drives both, EnemyPulls resets them,
 * and accessors let other code read them. The rest is mostly scene data, bound by name in
 * Describe.
 */
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/data/StateReporter.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/framework/sound/SoundMediator.h"
#include "game/level/hiding/BodyPostureType.h"
#include "game/player/IInteractable.h"

namespace Quorvane::Gameplay {

// A forward declaration is enough, since the class only takes references to Player.
class Player;

// A wardrobe, bed or box the player hides in and leaves on touch; touches within a second of the
// last use are ignored.
class HidePlace : public engine::Component, public IInteractable, public engine::data::StateReporter {
public:
    static constexpr float kUseGuardSeconds = 1.0f;

    std::string GetLabel() override { return {}; }
    void OnHoverEnter() override {}
    void OnHoverExit() override {}
    void OnHoverStay() override {}
    void Interact() override;

    // A pursuer has pulled the player out: the place is free at once.
    void EnemyPulls();

    BodyPostureType GetBodyPostureType() const { return _bodyPostureType; }
    bool CanUse() const { return _canUse; }
    bool InProcess() const { return _inProcess; }

    // Reports the inverse of _canUse alone; the guard does not show in it.
    nlohmann::ordered_json ReportState() const override;

    static void Describe(engine::data::Fields<HidePlace>& fields);

    engine::Handle<engine::Transform> enterPlace;
    engine::Handle<engine::Transform> outPlace;
    engine::Handle<engine::Transform> enemyPoint;

protected:
    BodyPostureType _bodyPostureType = BodyPostureType::Standing;
    // Listed in Describe, so data can start the place as taken; the first touch would then go
    // through Leave.
    bool _canUse = true;
    // Runtime state, absent from Describe: Interact sets it, and either the guard's end or
    // EnemyPulls clears it.
    bool _inProcess = false;

private:
    void Enter(Player& player);
    void Leave(Player& player);
    void PlayClip(const std::string& clipName) const;
    void PlayHere(const Tools::Sound::AudioClipRef& clip) const;

    int enemyAnimationState = 0;
    std::string cameraAnimationName;
    glm::vec2 clampCameraX{0.0f};
    glm::vec2 clampCameraY{0.0f};
    Tools::Sound::AudioClipRef hideSound;
    Tools::Sound::AudioClipRef unhideSound;
    engine::Handle<engine::anim::Animation> hidePlaceAnimation;
    std::string hidePlaceHideAnimationName;
    std::string hidePlaceUnhideAnimationName;

    // The pending end of the guard, replaced by each Interact that gets as far as Enter or Leave.
    engine::tween::Tween _useGuard;
};

}  // namespace Quorvane::Gameplay
