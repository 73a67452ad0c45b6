#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/data/StateReporter.h"
#include "engine/data/TypeRegistry.h"
#include "engine/loc/LocalizedString.h"
#include "engine/render/OcclusionPortal.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Wobble.h"
#include "game/enemies/movement/IEnemyOpenableDoor.h"
#include "game/framework/sound/SoundMediator.h"
#include "game/level/ItemHandler.h"
#include "game/player/Highlighter.h"
#include "game/player/IInteractable.h"

namespace Quorvane::Gameplay {

// A hinged or sliding door, barred by item handlers until all of them are used. `IsOpen` changes
// only when a movement ends, so a moving door reports the state it is leaving.
class Door : public engine::Component,
             public IInteractable,
             public Enemies::IEnemyOpenableDoor,
             public engine::data::StateReporter {
public:
    static constexpr float kLockHighlightSeconds = 3.0f;

    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    std::string GetLabel() override { return {}; }
    void OnHoverEnter() override;
    void OnHoverExit() override;
    void OnHoverStay() override {}
    void Interact() override;

    // True while a handler of `_locks` is locked; the first such one is highlighted.
    bool CheckLocks() override;
    // Closes an open door that is at rest, for a pursuer near it; locks are not consulted.
    void EnemyAutoClose();
    // The end of a movement: the door is in its other state and at rest.
    void OnFinished();

    bool IsOpen() const { return _isOpen; }
    bool InProcess() const { return _inProcess; }
    bool IsLocked() { return CheckLocks(); }
    bool AutoOpen() const override { return _autoOpen; }
    bool IsDoorOpen() const override { return _isOpen; }
    bool CanEnemyUnlock() const { return _canEnemyUnlock; }

    nlohmann::ordered_json ReportState() const override;

    static void Describe(engine::data::Fields<Door>& fields);

private:
    ItemHandler* FirstLockedLock() const;
    void TryLocked();
    // Starts the movement to the other state (to the closed pose when open).
    void Move();
    void PlayAtSoundPoint(const Tools::Sound::AudioClipRef& clip) const;
    static bool IsEnemy(const engine::Collider& other);

    glm::vec3 _openedRotation{0.0f};
    glm::vec3 _closedRotation{0.0f};
    bool _rotatable = true;
    glm::vec3 _openedPosition{0.0f};
    glm::vec3 _closedPosition{0.0f};
    Tools::Sound::AudioClipRef _openSound;
    Tools::Sound::AudioClipRef _closeSound;
    Tools::Sound::AudioClipRef _isLockedSound;
    float _soundVolume = 1.0f;
    engine::Handle<engine::Transform> _soundSourcePoint;
    std::string _lockInfo;
    engine::loc::LocalizedString _lockInfoLocalizedString;
    std::vector<engine::Handle<ItemHandler>> _locks;
    bool _canEnemyUnlock = false;
    bool _autoCloseBefore = true;
    bool _autoCloseAfter = false;
    bool _autoOpen = false;
    float _duration = 0.5f;
    engine::tween::ShakeSettings _shakeSettings;
    engine::Handle<Highlighter> _highlighter;
    engine::Handle<engine::render::OcclusionPortal> _occlusionPortal;
    bool _isOpen = false;
    bool _inProcess = false;

    engine::tween::Tween _movement;
    engine::tween::Tween _shake;
};

}  // namespace Quorvane::Gameplay
