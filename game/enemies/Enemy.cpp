/*
 * Runs the pursuer: a state machine whose transitions poll flags that events and the player
 * detector set. Construct supplies the player and difficulty, then configures the parts and builds
 * the graph, but no state is entered until Respawn sets the default one. From then on OnUpdate and
 * OnFixedUpdate step the current state. Calls and hiding events do not switch states themselves;
 * they change LastSawPoint, NeedCheckLastSawPoint or SeenHidePlace, and the graph reacts when it
 * next tests its conditions.
 */
#include "game/enemies/Enemy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Haptics.h"
#include "game/enemies/EnemyAnimation.h"
#include "game/enemies/detection/PlayerDetector.h"
#include "game/enemies/movement/EnemyMovement.h"
#include "game/enemies/sound/EnemyVoice.h"
#include "game/enemies/states/EnemyAttackState.h"
#include "game/enemies/states/EnemyChaseState.h"
#include "game/enemies/states/EnemyCheckHidePlaceState.h"
#include "game/enemies/states/EnemyCheckLastSawPointState.h"
#include "game/enemies/states/EnemyPatrolState.h"
#include "game/framework/extensions/ComponentExtensions.h"
#include "game/framework/extensions/Extensions.h"
#include "game/framework/sound/SoundMediator.h"
#include "game/level/hiding/HidePlace.h"
#include "game/level/props/EnemyCaller.h"
#include "game/level/props/FallingObjectPlaceholder.h"
#include "game/player/Player.h"

namespace Quorvane::Gameplay::Enemies {

using Pellrune::Tools::Extensions::ComponentExtensions;
using Pellrune::Tools::Extensions::Extensions;
using Tools::StateMachineBase::FuncPredicate;

// Both are defined here, where the state headers are included, because the unique_ptr members need
// complete state types to delete them.
Enemy::Enemy() = default;
Enemy::~Enemy() = default;

// The pursuer hooks the hiding events before its detector, whose handler clears the flags read here.
void Enemy::OnEnable() {
    // The handlers capture this, so each token must be kept and given back in OnDisable; otherwise
    // an event could call into a destroyed enemy.
    _callToken = EnemyCaller::CallEnemyEvent.Subscribe([this](glm::vec3 position) { OnCallEnemy(position); });
    _enteredToken =
        Player::OnEnteredHidePlace.Subscribe([this](HidePlace& place) { OnEnteredHidePlace(place); });
    _exitedToken = Player::OnExitedHidePlace.Subscribe([this] { OnExitedHidePlace(); });
    // A detector that is switched off, as in GhostMode, is not hooked from here.
    if (PlayerDetector* detector = _playerDetector.Get(); detector && detector->IsActiveAndEnabled())
        detector->HookPlayerEvents();
}

// After the graph's step the animator learns whether the pursuer is after the player: its chase and
// catch clips turn the head toward the player (IKControl).
void Enemy::OnUpdate() {
    // Between InitStateMachine and the first Respawn there is a machine but no current state, so
    // both need the test.
    if (_stateMachine && _stateMachine->CurrentState())
        _stateMachine->OnUpdate();
    if (engine::anim::Animator* animator = _animator.Get(); animator && _stateMachine)
        animator->SetBool(EnemyAnimation::Chase, IsChasingOrCatching());
}

void Enemy::OnFixedUpdate() {
    if (_stateMachine && _stateMachine->CurrentState())
        _stateMachine->OnFixedUpdate();
}

void Enemy::OnTriggerEnter(engine::Collider& other) {
    if (auto* placeholder = other.GetGameObject().GetComponent<FallingObjectPlaceholder>())
        placeholder->PutItBack();
}

// Hiding events raised while the enemy is disabled are missed; Respawn clears SeenHidePlace, so no
// stale place remains after a restart.
void Enemy::OnDisable() {
    EnemyCaller::CallEnemyEvent.Unsubscribe(_callToken);
    Player::OnEnteredHidePlace.Unsubscribe(_enteredToken);
    Player::OnExitedHidePlace.Unsubscribe(_exitedToken);
}

// The order matters: SetConfig and Init read the difficulty, Init also needs the player, and
// InitStateMachine starts the detector, which must by then be configured and constructed.
void Enemy::Construct(Player& player, Difficulty::DifficultyLevelProvider& difficultyLevelProvider,
                      Services::StaticData::StaticDataService& staticDataService) {
    _player = &player;
    _difficultyLevelProvider = &difficultyLevelProvider;
    SetConfig(staticDataService.ZelvraConfig());
    Init();
    InitStateMachine();
}

// A restart first leaves the current state, so that no hook, countdown or chase survives it.
void Enemy::Respawn() {
    if (IState* current = CurrentState())
        current->Exit();
    ComponentExtensions::Deactivate(*this);
    Extensions::LocalReset(GetTransform());
    // Each flag that could fire a transition is cleared before the default state is entered, or
    // the new round could start by running to an old point or hiding place.
    SeenHidePlace = nullptr;
    LastSawPoint = glm::vec3(0.0f);
    NeedCheckLastSawPoint = false;
    _canAttackInHidePlace = false;
    if (engine::anim::Animator* animator = _animator.Get()) {
        animator->SetBool(EnemyAnimation::Patrol, false);
        animator->SetBool(EnemyAnimation::Chase, false);
    }
    ComponentExtensions::Activate(*this);
    // SetDestination ignores requests while movement is off, so it is turned on before the patrol
    // state is entered.
    if (EnemyMovement* movement = _enemyMovement.Get())
        movement->SetCanMove(true);
    // _defaultState stays null when there was no EnemyMovement to build the graph with.
    if (_stateMachine && _defaultState)
        _stateMachine->SetState(*_defaultState);
}

// A request made while movement is off is dropped, not saved for later, and the animator is then
// left alone.
void Enemy::SetDestination(const glm::vec3& destination) {
    EnemyMovement* movement = _enemyMovement.Get();
    if (!movement || !movement->CanMove())
        return;
    if (engine::anim::Animator* animator = _animator.Get())
        animator->SetBool(EnemyAnimation::Patrol, false);
    movement->SetDestination(destination);
}

// Settles the check by whether the place is still remembered. If the player stayed inside, the
// graph goes on to attack; if they left, OnExitedHidePlace has cleared SeenHidePlace, the result
// is false and the graph returns to the chase.
void Enemy::OnSeenHidePlaceChecked() {
    _canAttackInHidePlace = static_cast<bool>(SeenHidePlace);
}

// More than a sound: it also plays the haptic and raises OnHitPlayer, so calling it counts as a
// hit.
void Enemy::PlayAnimationSound() {
    Tools::Sound::SoundMediator::PlayAtPointSfx3D(_hitSound, GetTransform().Position(), 1.0f);
    engine::platform::Haptics::Play(engine::platform::HapticPreset::HeavyImpact);
    OnHitPlayer.Raise();
}

// Needs _stateMachine to exist. The states are passed by reference and must live as long as the
// graph that links them.
void Enemy::At(IState& from, IState& to, std::function<bool()> condition) {
    _stateMachine->AddTransition(from, to, std::make_shared<FuncPredicate>(std::move(condition)));
}

void Enemy::Any(IState& to, std::function<bool()> condition) {
    _stateMachine->AddAnyTransition(to, std::make_shared<FuncPredicate>(std::move(condition)));
}

void Enemy::AgentSetMove(bool canMove) {
    if (EnemyMovement* movement = _enemyMovement.Get())
        movement->SetCanMove(canMove);
}

// With the flag down and the player unnoticed, the graph goes back to patrol.
void Enemy::OnLastSawPointChecked() {
    NeedCheckLastSawPoint = false;
}

Player* Enemy::GetPlayer() const {
    return _player.Get();
}

// Null both before the graph is built and before a state has been entered.
Enemy::IState* Enemy::CurrentState() const {
    return _stateMachine ? _stateMachine->CurrentState() : nullptr;
}

nlohmann::ordered_json Enemy::ReportState() const {
    const IState* current = CurrentState();
    const EnemyMovement* movement = _enemyMovement.Get();
    const glm::vec3 destination = movement ? movement->Destination() : glm::vec3(0.0f);
    // Dereferencing inside typeid gives the actual state class, not IState. With no state the name
    // is empty, and without movement the numbers are zero.
    return {{"state", current ? engine::ShortTypeName(typeid(*current)) : ""},
            {"destination", {destination.x, destination.y, destination.z}},
            {"speedFactor", movement ? movement->Magnitude() : 0.0f}};
}

// Adds the hunting part of the graph. The player and the movement are dereferenced unchecked, so
// it may run only after InitStateMachine has tested the movement and Construct has set the player.
void Enemy::BuildStates(EnemyStates::EnemyPatrolState& patrolState,
                        EnemyStates::EnemyCheckLastSawPointState& checkLastSawPointState) {
    Player& player = *_player;
    EnemyMovement& movement = *_enemyMovement;
    _chaseState = std::make_unique<EnemyStates::EnemyChaseState>(*this, _animator.Get(),
                                                                 &player.GetTransform(), _voice.Get());
    _attackState = std::make_unique<EnemyStates::EnemyAttackState>(*this, _animator.Get(), movement, player,
                                                                   _catchSound);
    _checkHidePlaceState = std::make_unique<EnemyStates::EnemyCheckHidePlaceState>(
        *this, _animator.Get(), movement, _hidePlaceWaitTime);
    EnemyStates::EnemyChaseState& chase = *_chaseState;
    EnemyStates::EnemyAttackState& attack = *_attackState;
    EnemyStates::EnemyCheckHidePlaceState& hidePlace = *_checkHidePlaceState;

    At(patrolState, chase, [this] { return IsAware(); });
    At(patrolState, checkLastSawPointState, [this] { return NeedCheckLastSawPoint; });
    // This condition and the next exclude each other: losing a player who was noticed entering a
    // hiding place leads to that place, and losing one in any other way leads to the last seen
    // point.
    At(chase, hidePlace, [this] { return static_cast<bool>(SeenHidePlace); });
    At(chase, checkLastSawPointState, [this] { return !IsAware() && !SeenHidePlace; });
    // No transition added here leads out of attack; once caught, the player stays caught until
    // Respawn sets the default state.
    At(chase, attack, [this] { return _playerDetector && _playerDetector->CanAttackPlayer; });
    At(checkLastSawPointState, chase, [this] { return IsAware(); });
    At(checkLastSawPointState, patrolState, [this] { return !NeedCheckLastSawPoint && !IsAware(); });
    At(hidePlace, attack, [this] { return _canAttackInHidePlace; });
    // If the player slips out during the check, SeenHidePlace is null and the chase resumes;
    // should the detector not notice them then, the chase in turn gives way to the last seen
    // point.
    At(hidePlace, chase, [this] { return !SeenHidePlace; });
}

// The sight distance comes from the difficulty and not from the enemy's configuration, so the
// provider must already be set.
void Enemy::SetConfig(const EnemyStaticData& config) {
    _patrolWaitTime = config.Config.PatrolWaitTime;
    _hidePlaceWaitTime = config.Config.HidePlaceWaitTime;
    if (PlayerDetector* detector = _playerDetector.Get())
        detector->SetConfig(config.DetectorConfig, _difficultyLevelProvider->Difficulty().SightDistance);
}

void Enemy::Init() {
    if (EnemyMovement* movement = _enemyMovement.Get())
        movement->SetMoveSpeed(_difficultyLevelProvider->Difficulty().Speed);
    // Without a head assigned, the detector and the voice use the enemy's own transform.
    engine::Transform* head = _head ? _head.Get() : &GetTransform();
    if (PlayerDetector* detector = _playerDetector.Get())
        detector->Construct(*_player, *head);
    // The voice is left unconstructed when the player has no eyes camera, as it takes that camera
    // by reference.
    if (EnemyVoice* voice = _voice.Get(); voice && _player->PlayerEyesCamera())
        voice->Construct(*head, *_player->PlayerEyesCamera());
}

// Without an EnemyMovement no graph is built, and the update methods then find no state to step.
void Enemy::InitStateMachine() {
    if (!_enemyMovement) {
        engine::Log::Error("Enemy " + GetGameObject().Name() + ": no EnemyMovement; the pursuer stands");
        return;
    }
    // On a repeated call the old state is left properly before the machine and the states it
    // points to are replaced.
    if (IState* current = CurrentState())
        current->Exit();
    _stateMachine = std::make_unique<Tools::StateMachineBase::StateMachine>();
    EnemyMovement& movement = *_enemyMovement;
    _patrolState = std::make_unique<EnemyStates::EnemyPatrolState>(
        *this, _animator.Get(), movement, _patrolPoints, _patrolWaitTime, _voice.Get());
    _checkLastSawPointState = std::make_unique<EnemyStates::EnemyCheckLastSawPointState>(
        *this, _animator.Get(), movement, _patrolWaitTime, _voice.Get());
    // A plain pointer into _patrolState, so it must be set again whenever that state is rebuilt.
    _defaultState = _patrolState.get();

    // In GhostMode the graph has only patrol and the last seen point, and the detector is off. The
    // enemy still walks to where it is called, but has no transition to chase or attack.
    if (_difficultyLevelProvider->GhostMode) {
        At(*_patrolState, *_checkLastSawPointState, [this] { return NeedCheckLastSawPoint; });
        At(*_checkLastSawPointState, *_patrolState, [this] { return !NeedCheckLastSawPoint && !IsAware(); });
        if (PlayerDetector* detector = _playerDetector.Get())
            detector->SetEnabled(false);
        return;
    }
    BuildStates(*_patrolState, *_checkLastSawPointState);
    if (PlayerDetector* detector = _playerDetector.Get())
        detector->StartDetect();
}

// The test of _attackState is needed: in GhostMode it can be null, and before the first state so
// is CurrentState, and two nulls would compare equal and report a catch.
bool Enemy::IsChasingOrCatching() const {
    return IsChasingPlayer || (_attackState && CurrentState() == _attackState.get());
}

bool Enemy::IsAware() const {
    const PlayerDetector* detector = _playerDetector.Get();
    return detector && detector->CanDetectPlayer();
}

// Stores the point before raising the event, so listeners that read LastSawPoint find the new one.
// A later call replaces the earlier point. No transition out of chase tests the flag, so a call
// does not break off a chase.
void Enemy::OnCallEnemy(const glm::vec3& position) {
    if (!_canHear)
        return;
    NeedCheckLastSawPoint = true;
    LastSawPoint = position;
    OnLastSawPointChanged.Raise(position);
}

// Remembers the place only if the player was seen or heard on the way in; otherwise the enemy has
// no knowledge of it and SeenHidePlace keeps its value.
void Enemy::OnEnteredHidePlace(HidePlace& hidePlace) {
    const PlayerDetector* detector = _playerDetector.Get();
    if (detector && (detector->CanHearPlayer || detector->CanSeePlayer))
        SeenHidePlace = &hidePlace;
}

void Enemy::OnExitedHidePlace() {
    SeenHidePlace = nullptr;
}

}  // namespace Quorvane::Gameplay::Enemies
