/*
 * Declares the component that Ruv and Zelvra share, the meeting point of a pursuer's parts.
 * Ownership differs by kind: the state machine and the five states belong to the pursuer, the
 * detector, movement, voice and animator are reached through handles, and the configuration, route
 * and sounds are shared read-only assets. The player, the difficulty provider and the static data
 * come in through Construct, and the model's hit event through PlayAnimationSound. Outside code
 * reaches the parts through the getters, and what the pursuer knows of the player through public
 * fields such as SeenHidePlace and LastSawPoint.
 */
#pragma once

#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/data/StateReporter.h"
#include "engine/data/TypeRegistry.h"
#include "game/enemies/EnemyStaticData.h"
#include "game/enemies/patrol/PatrolPoints.h"
#include "game/framework/statemachine/StateMachine.h"
#include "game/framework/staticdata/StaticDataService.h"
#include "game/level/difficulty/DifficultyLevelProvider.h"

namespace Quorvane::Gameplay {
class HidePlace;
class Player;
}  // namespace Quorvane::Gameplay

namespace Quorvane::Gameplay::Enemies {

class EnemyMovement;
class EnemyVoice;
class PlayerDetector;
namespace EnemyStates {
class EnemyAttackState;
class EnemyChaseState;
class EnemyCheckHidePlaceState;
class EnemyCheckLastSawPointState;
class EnemyPatrolState;
}  // namespace EnemyStates

// A pursuer: owns its behaviour graph (patrol, chase, attack, inspection of the last-seen point,
// search of a seen hiding place) and wires its detector, its movement and its animator together.
class Enemy : public engine::Component, public engine::data::StateReporter {
public:
    using IState = Tools::StateMachineBase::IState;

    // Raised at the hit of a catch.
    inline static engine::Event<> OnHitPlayer;

    // Belongs to one pursuer, unlike the static OnHitPlayer, which all pursuers share.
    engine::Event<glm::vec3> OnLastSawPointChanged;
    // True from the chase's entry to its exit.
    bool IsChasingPlayer = false;
    engine::Handle<HidePlace> SeenHidePlace;
    bool NeedCheckLastSawPoint = false;
    // Starts at the world origin, itself a possible place, so the value alone cannot tell whether
    // a point has been stored.
    glm::vec3 LastSawPoint{0.0f};

    // Constructor and destructor are defined out of line because the state classes are only
    // forward-declared here, and the unique_ptr members need complete types to destroy them.
    Enemy();
    ~Enemy() override;

    void OnEnable() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDisable() override;

    void Construct(Player& player, Difficulty::DifficultyLevelProvider& difficultyLevelProvider,
                   Services::StaticData::StaticDataService& staticDataService);
    void Respawn();
    void SetDestination(const glm::vec3& destination);
    void OnSeenHidePlaceChecked();
    // Reached from EnemyAnimationEventHandler when the clip raises its event, so its timing
    // follows the animation.
    void PlayAnimationSound();
    void At(IState& from, IState& to, std::function<bool()> condition);
    void Any(IState& to, std::function<bool()> condition);
    void AgentSetMove(bool canMove);
    void OnLastSawPointChecked();

    // Null while there is no player; IKControl tests for that and asks again later.
    Player* GetPlayer() const;
    engine::Transform* Head() const { return _head.Get(); }
    engine::anim::Animator* GetAnimator() const { return _animator.Get(); }
    EnemyMovement* GetEnemyMovement() const { return _enemyMovement.Get(); }
    EnemyVoice* Voice() const { return _voice.Get(); }
    PlayerDetector* GetPlayerDetector() const { return _playerDetector.Get(); }
    bool CanHear() const { return _canHear; }
    // The current state of the graph; null before the first respawn.
    IState* CurrentState() const;

    nlohmann::ordered_json ReportState() const override;

    // A template so that Ruv and Zelvra, registered by their own names, read the same fields.
    template <class T>
    static void Describe(engine::data::Fields<T>& fields) {
        // The names are independent of the members: "Head" stands for _head, so renaming a member
        // must leave its string alone. Runtime fields such as _player and _stateMachine are not
        // listed.
        fields.Add("Head", &Enemy::_head)
            .Add("_patrolWaitTime", &Enemy::_patrolWaitTime)
            .Add("_hidePlaceWaitTime", &Enemy::_hidePlaceWaitTime)
            .Add("_enemyConfig", &Enemy::_enemyConfig)
            .Add("_patrolPoints", &Enemy::_patrolPoints)
            .Add("_canHear", &Enemy::_canHear)
            .Add("_catchSound", &Enemy::_catchSound)
            .Add("_hitSound", &Enemy::_hitSound)
            .Add("Animator", &Enemy::_animator)
            .Add("EnemyMovement", &Enemy::_enemyMovement)
            .Add("Voice", &Enemy::_voice)
            .Add("_playerDetector", &Enemy::_playerDetector);
    }

protected:
    // The state members are private, so an override in a derived pursuer gets direct access to
    // just these two, through the references.
    virtual void BuildStates(EnemyStates::EnemyPatrolState& patrolState,
                             EnemyStates::EnemyCheckLastSawPointState& checkLastSawPointState);

private:
    void SetConfig(const EnemyStaticData& config);
    void Init();
    void InitStateMachine();
    bool IsAware() const;
    bool IsChasingOrCatching() const;
    void OnCallEnemy(const glm::vec3& position);
    // Has to run before the detector's handler of the same event, which clears the sight flags and
    // stops the awareness countdown.
    void OnEnteredHidePlace(HidePlace& hidePlace);
    void OnExitedHidePlace();

    engine::Handle<engine::Transform> _head;
    float _patrolWaitTime = 4.0f;
    float _hidePlaceWaitTime = 4.0f;
    std::shared_ptr<const EnemyStaticData> _enemyConfig;
    std::shared_ptr<const PatrolPoints> _patrolPoints;
    bool _canHear = false;
    std::shared_ptr<const engine::audio::AudioClip> _catchSound;
    std::shared_ptr<const engine::audio::AudioClip> _hitSound;
    engine::Handle<Player> _player;
    engine::Handle<engine::anim::Animator> _animator;
    engine::Handle<EnemyMovement> _enemyMovement;
    engine::Handle<EnemyVoice> _voice;
    engine::Handle<PlayerDetector> _playerDetector;
    // Members are destroyed in reverse order, so the states below go before this machine; its
    // destructor must not call into them.
    std::unique_ptr<Tools::StateMachineBase::StateMachine> _stateMachine;
    IState* _defaultState = nullptr;
    bool _canAttackInHidePlace = false;
    Difficulty::DifficultyLevelProvider* _difficultyLevelProvider = nullptr;

    std::unique_ptr<EnemyStates::EnemyPatrolState> _patrolState;
    std::unique_ptr<EnemyStates::EnemyCheckLastSawPointState> _checkLastSawPointState;
    std::unique_ptr<EnemyStates::EnemyChaseState> _chaseState;
    std::unique_ptr<EnemyStates::EnemyAttackState> _attackState;
    std::unique_ptr<EnemyStates::EnemyCheckHidePlaceState> _checkHidePlaceState;

    // Zero stands for no subscription, as it does for the detector's check token.
    engine::Event<glm::vec3>::Token _callToken = 0;
    engine::Event<HidePlace&>::Token _enteredToken = 0;
    engine::Event<>::Token _exitedToken = 0;
};

}  // namespace Quorvane::Gameplay::Enemies
