#pragma once

#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"

namespace Quorvane::Input {

// The root of the on-screen stick and buttons: they stay only where the player plays by touch (a
// phone, a touch screen, or the touch controls asked for); elsewhere the root switches itself off
// when it is made.
class TouchControls final : public engine::Component {
public:
    void OnCreate() override;

    static void Describe(engine::data::Fields<TouchControls>& /*fields*/) {}
};

}  // namespace Quorvane::Input
