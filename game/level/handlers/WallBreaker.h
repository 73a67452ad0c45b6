/*
 * Extends the single-use breaker with a counter of blows and a pair of views in the scene. The
 * lifecycle overrides prepare the portal and the views, Use spends the counter, and Break makes
 * the final swap.
 */
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/OcclusionPortal.h"
#include "game/level/handlers/ItemBreaker.h"

namespace Quorvane::Gameplay {

// A wall that takes several blows: each makes noise and vibrates, the last one breaks it open.
class WallBreaker : public ItemBreaker {
public:
    void OnCreate() override;
    void Initialize() override;
    void Use(Item* item) override;

    static void Describe(engine::data::Fields<WallBreaker>& fields) {
        ItemBreaker::Describe(fields);
        fields.Add("_originalView", &WallBreaker::_originalView)
            .Add("_breakedView", &WallBreaker::_breakedView)
            .Add("_breakClips", &WallBreaker::_breakClips)
            .Add("_usageCount", &WallBreaker::_usageCount);
    }

private:
    void Break();

    engine::Handle<engine::GameObject> _originalView;
    engine::Handle<engine::GameObject> _breakedView;
    std::vector<Tools::Sound::AudioClipRef> _breakClips;
    // Looked up on the wall's own object in OnCreate, so it is not listed in Describe.
    engine::Handle<engine::render::OcclusionPortal> _occlusionPortal;
    // Blows still to come, not a fixed total: Use lowers it in place and Initialize does not
    // refill it.
    int _usageCount = 3;
};

}  // namespace Quorvane::Gameplay
