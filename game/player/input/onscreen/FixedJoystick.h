#pragma once

#include "game/player/input/onscreen/Joystick.h"

namespace Quorvane::Input {

// The stick as it is: the ring stays where the scene put it.
class FixedJoystick final : public Joystick {
public:
    static void Describe(engine::data::Fields<FixedJoystick>& fields) { DescribeJoystick(fields); }
};

}  // namespace Quorvane::Input
