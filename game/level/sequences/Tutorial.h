#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/level/handlers/Padlock.h"

namespace Quorvane::Gameplay {

// The first-run tutorial: markers point the player to a brick, a mouse trap and a padlock, one
// after another. Finished once per installation; an unfinished one starts over in the next game.
class Tutorial final : public engine::Component {
public:
    static constexpr const char* kCompletedKey = "tutorial_completed";

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    static void Describe(engine::data::Fields<Tutorial>& fields) {
        fields.Add("_brickFX", &Tutorial::_brickFX)
            .Add("_dropButton", &Tutorial::_dropButton)
            .Add("_mouseTrapFX", &Tutorial::_mouseTrapFX)
            .Add("_mouseTrap", &Tutorial::_mouseTrap)
            .Add("_padlockFX", &Tutorial::_padlockFX)
            .Add("_padlock", &Tutorial::_padlock)
            .Add("_itemPickedUp", &Tutorial::_itemPickedUp);
    }

private:
    engine::Routine Steps();
    bool PadlockIsLocked() const;
    void HideDropButton() const;

    engine::Handle<engine::GameObject> _brickFX;
    engine::Handle<engine::ui::Image> _dropButton;
    engine::Handle<engine::GameObject> _mouseTrapFX;
    engine::Handle<engine::GameObject> _mouseTrap;
    engine::Handle<engine::GameObject> _padlockFX;
    engine::Handle<Padlock> _padlock;
    bool _itemPickedUp = false;

    engine::Event<bool>::Token _pickedUpToken = 0;
};

}  // namespace Quorvane::Gameplay
