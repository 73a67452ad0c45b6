#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "game/enemies/data/PlayerDetectorConfig.h"
#include "game/framework/tools/GamePlayTimer.h"

namespace Quorvane::Gameplay {
class HidePlace;
class Player;
}  // namespace Quorvane::Gameplay

namespace Quorvane::Gameplay::Enemies {

// Tells a pursuer whether it notices the player: at a fixed interval it measures, casts one sight
// ray from the head and decides grab, hearing and sight; hearing or sight restarts the awareness
// countdown. While the player hides it makes no checks.
class PlayerDetector final : public engine::Component {
public:
    static constexpr float kMissedHitDistance = 100.0f;

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void Construct(Player& player, engine::Transform& enemyHead);
    void SetConfig(const PlayerDetectorConfig& config, float sightDistance);
    void StartDetect();
    void NotDetect();
    // (Re)hooks the hiding events at the end of their lists: the pursuer's handlers must run first.
    void HookPlayerEvents();

    bool CanDetectPlayer() const { return _lostTimer.IsRunning(); }
    float DistanceToPlayer() const { return _distanceToPlayer; }
    // How far it notices the player: the difficulty's sight distance once configured.
    float DetectionRadius() const { return _detectionRadius; }
    bool CanAttackPlayer = false;
    bool CanHearPlayer = false;
    bool CanSeePlayer = false;

    static void Describe(engine::data::Fields<PlayerDetector>& fields);

private:
    void Check();
    bool IsPlayerRaycast(const glm::vec3& direction);
    void OnEnteredHidePlace(HidePlace& hidePlace);
    void OnExitedHidePlace();

    engine::Handle<engine::Transform> _head;
    engine::Handle<Player> _player;
    engine::LayerMask _searchLayers;
    float _detectionAngle = 60.0f;
    float _detectionRadius = 20.0f;
    float _innerDetectionRadius = 5.0f;
    float _attackRange = 2.0f;
    float _detectionCooldown = 0.5f;
    float _lostTime = 3.0f;
    Tools::CountdownTimer _detectionTimer{_detectionCooldown};
    Tools::CountdownTimer _lostTimer{_lostTime};
    float _hitDistance = kMissedHitDistance;
    float _distanceToPlayer = 0.0f;

    engine::Event<>::Token _checkToken = 0;
    engine::Event<HidePlace&>::Token _enteredToken = 0;
    engine::Event<>::Token _exitedToken = 0;
};

}  // namespace Quorvane::Gameplay::Enemies
