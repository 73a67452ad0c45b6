#pragma once

#include "engine/core/Component.h"

namespace Quorvane::Gameplay {

// The rendering camera's rig, which trails the player's eye point; the trailing comes with the camera step.
class CameraFollower final : public engine::Component {};

}  // namespace Quorvane::Gameplay
