#pragma once

#include <glm/vec4.hpp>

namespace engine::render {

// How fog thickens with distance from the camera: linearly from the start to the end distance,
// or exponentially by the density (squared: thinner near, thicker far).
enum class FogMode { Linear, Exponential, ExponentialSquared };

// The lighting of the loaded world that no object owns: the three-colour ambient gradient, the sky
// that cameras clearing to the sky show, and the fog. One instance is an engine service; the
// renderer reads it every frame, and a single-mode scene load starts it afresh from these defaults.
class RenderSettings {
public:
    glm::vec4 ambientSkyColor{0.5f, 0.5f, 0.5f, 1.0f};
    glm::vec4 ambientEquatorColor{0.35f, 0.35f, 0.35f, 1.0f};
    glm::vec4 ambientGroundColor{0.25f, 0.25f, 0.25f, 1.0f};
    glm::vec4 skyColor{0.32f, 0.4f, 0.5f, 1.0f};

    bool fog = false;
    glm::vec4 fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;

    // How much of the surface colour is left at `distance` (1 clear, 0 all fog); the shader uses the
    // same formulas.
    float FogVisibility(float distance) const;
};

}  // namespace engine::render
