#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "game/framework/staticdata/StaticDataService.h"
#include "game/player/IInteractable.h"
#include "game/player/input/InputService.h"

namespace Quorvane::Gameplay {

class Inventory;
class Player;

// The interaction cast: keeps the usable object under the cross-hair, tells it when the aim comes
// and goes, tells the display what can be used, and on the Interact press uses it by its kind.
class InteractAbility final : public engine::Component {
public:
    // (false, "") when the aimed-at object is lost, (true, its label) when a new one is aimed at.
    inline static engine::Event<bool, const std::string&> OnAbilityToInteractChanged;

    void Construct(Services::StaticData::StaticDataService& staticDataService,
                   Input::InputService& inputService) {
        _input = &inputService;
        _playerConfig = staticDataService.PlayerConfig();
    }
    void SetConfig(const PlayerConfig& config) { _playerConfig = config; }

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    // The aimed-at object, or null (also once it has been destroyed).
    IInteractable* CurrentInteractable() const { return _currentComponent ? _currentInteractable : nullptr; }
    Gameplay::Player* GetPlayer() const { return _player.Get(); }
    Gameplay::Inventory* GetInventory() const { return _inventory.Get(); }

    static void Describe(engine::data::Fields<InteractAbility>& fields);

private:
    engine::Component* CastForInteractable() const;
    void ChangeAim(engine::Component* aimed);
    void Use(engine::Component& aimed);

    engine::LayerMask _interactLayers;
    float _interactDistance = 1.8f;
    float _radius = 0.03f;
    // The aimed-at object by weak handle: a component may destroy itself while aimed at.
    engine::Handle<engine::Component> _currentComponent;
    IInteractable* _currentInteractable = nullptr;
    bool _hasCurrent = false;
    Input::InputService* _input = nullptr;
    engine::Handle<engine::Transform> _playerEyesCamera;
    PlayerConfig _playerConfig;
    engine::Handle<Gameplay::Player> _player;
    engine::Handle<Gameplay::Inventory> _inventory;
};

}  // namespace Quorvane::Gameplay
