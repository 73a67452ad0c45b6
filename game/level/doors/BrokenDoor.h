#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/Highlighter.h"
#include "game/player/IInteractable.h"

namespace Quorvane::Gameplay {

// A door off its hinges that falls over when touched, with a noise the pursuers come to check.
class BrokenDoor : public engine::Component, public IInteractable {
public:
    void OnCreate() override;

    std::string GetLabel() override { return {}; }
    void OnHoverEnter() override;
    void OnHoverExit() override;
    void OnHoverStay() override {}
    // Falls and leaves only a plain physics body behind.
    void Interact() override;

    static void Describe(engine::data::Fields<BrokenDoor>& fields) {
        fields.Add("_highlighter", &BrokenDoor::_highlighter);
    }

private:
    engine::Handle<Highlighter> _highlighter;
    engine::Handle<engine::physics::Rigidbody> _rigidbody;
};

}  // namespace Quorvane::Gameplay
