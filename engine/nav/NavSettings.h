#pragma once

#include "engine/core/LayerMask.h"

namespace engine::nav {

// How the navigation mesh is baked: the agent it is baked for and the grid it is sampled on.
// Lengths in metres, angles in degrees. The defaults fit a person-sized pursuer in a house with
// 1 m doorways: the radius is 5 cells, so a 1 m opening keeps a walkable strip in its middle.
struct NavSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    // The highest step walked up without a ramp (thresholds, rugs, the edge of a stair ramp).
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;
    float cellSize = 0.1f;
    float cellHeight = 0.1f;
    // Layers whose static colliders are baked.
    LayerMask layers = LayerMask::Everything();
};

}  // namespace engine::nav
