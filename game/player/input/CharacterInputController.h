#pragma once

#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"
#include "game/player/input/IControllable.h"

namespace Quorvane::Input {

// A template left in the project: each frame it hands the "Horizontal" axis to the IControllable on
// its own object as Move((h, 0, 0)). Without one it says so at creation and does nothing.
class CharacterInputController final : public engine::Component {
public:
    void OnCreate() override;
    void OnUpdate() override;

    static void Describe(engine::data::Fields<CharacterInputController>& /*fields*/) {}

private:
    IControllable* _controllable = nullptr;
};

}  // namespace Quorvane::Input
