/*
 * Works out the emission a renderer draws by layering its property block over its override and
 * shared value.
 */
#include "engine/render/MeshRenderer.h"

namespace engine::render {

glm::vec4 MeshRenderer::DrawnEmission() const {
    const glm::vec4 shared = _emissionOverride.value_or(emission);
    if (_propertyBlock.IsEmpty())
        return shared;
    // Looked up by name once, since ids stay fixed for the run.
    static const int colorId = MaterialPropertyBlock::PropertyToID(MaterialPropertyBlock::kEmissionColor);
    static const int intensityId =
        MaterialPropertyBlock::PropertyToID(MaterialPropertyBlock::kEmissionIntensity);
    const glm::vec4 drawn = _propertyBlock.GetColor(colorId).value_or(shared);
    const float intensity = _propertyBlock.GetFloat(intensityId).value_or(1.0f);
    // Alpha is left unscaled: (1, 0.5, 0, 1) at intensity 2 gives (2, 1, 0, 1).
    return {glm::vec3(drawn) * intensity, drawn.a};
}

}  // namespace engine::render
