#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "game/player/IInteractable.h"

namespace Quorvane::Gameplay {

enum class BodyPostureType { Standing = 0, Sitting = 1, Lying = 2 };

// A wardrobe, bed or box the player hides in. For now the points and flags the player reads; going
// in and out on Interact comes with the hiding places' own step.
class HidePlace : public engine::Component, public IInteractable {
public:
    BodyPostureType GetBodyPostureType() const { return _bodyPostureType; }
    bool CanUse() const { return _canUse; }
    bool InProcess = false;
    engine::Handle<engine::Transform> enemyPoint;
    engine::Handle<engine::Transform> enterPlace;
    engine::Handle<engine::Transform> outPlace;

    // A pursuer has pulled the player out: the place is free at once.
    void EnemyPulls() {
        _canUse = true;
        InProcess = false;
    }

    std::string GetLabel() override { return {}; }
    void OnHoverEnter() override {}
    void OnHoverExit() override {}
    void OnHoverStay() override {}
    void Interact() override {}

    static void Describe(engine::data::Fields<HidePlace>& fields) {
        fields.Add("enemyPoint", &HidePlace::enemyPoint)
            .Add("_bodyPostureType", &HidePlace::_bodyPostureType)
            .Add("enterPlace", &HidePlace::enterPlace)
            .Add("outPlace", &HidePlace::outPlace)
            .Add("_canUse", &HidePlace::_canUse);
    }

protected:
    BodyPostureType _bodyPostureType = BodyPostureType::Standing;
    bool _canUse = true;
};

}  // namespace Quorvane::Gameplay
