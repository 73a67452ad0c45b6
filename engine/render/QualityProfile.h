#pragma once

namespace engine::render {

// What a quality level changes in the renderer. Fog, the camera range and its clear mode are the
// game's settings to apply; outlines mark what the player can use, so every level draws them.
//   Low:    the 2 strongest lights, hard spot edges.
//   Medium: the 4 strongest lights, soft spot edges.
//   High:   the 8 strongest lights, soft spot edges.
struct QualityProfile {
    int maxLights = 4;
    bool softSpotEdges = true;
};

// Levels below 0 read as the lowest, above 2 as the highest.
QualityProfile ProfileForLevel(int level);

}  // namespace engine::render
