#pragma once

#include "engine/core/Component.h"
#include "game/framework/unused/SceneEntities.h"

namespace Quorvane::Infrastructure {

// Reaches the scene's SceneEntities; no caller in the game, and nothing to do at its first frame.
class LevelEntryPoint final : public engine::Component {
public:
    SceneEntities* Entities() const { return SceneEntities::Instance.Get(); }
};

}  // namespace Quorvane::Infrastructure
