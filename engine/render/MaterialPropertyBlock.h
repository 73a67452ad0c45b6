#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec4.hpp>

namespace engine::render {

// Values of shader properties for one renderer, by property identifier, laid over what its shared
// fields say: a renderer keeps its own copy (MeshRenderer::SetPropertyBlock), so changing one leaves
// every other renderer alone. The drawing reads the emission colour (kEmissionColor) and a factor on
// it (kEmissionIntensity); other properties are kept and read back but draw nothing.
class MaterialPropertyBlock {
public:
    static constexpr std::string_view kEmissionColor = "_EmissionColor";
    static constexpr std::string_view kEmissionIntensity = "_Emission_Intensity";

    // The same name gives the same identifier for the whole run.
    static int PropertyToID(std::string_view name);

    void SetColor(int id, const glm::vec4& color);
    void SetFloat(int id, float value);
    // Empty when the block holds no such property.
    std::optional<glm::vec4> GetColor(int id) const;
    std::optional<float> GetFloat(int id) const;

    bool IsEmpty() const { return _colors.empty() && _floats.empty(); }
    void Clear();

private:
    std::vector<std::pair<int, glm::vec4>> _colors;
    std::vector<std::pair<int, float>> _floats;
};

}  // namespace engine::render
