#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Pellrune::Tools::Extensions {

// Component-wise helpers on vectors; 3-D unless the name says otherwise.
class VectorExtensions {
public:
    static glm::vec3 AddX(glm::vec3 v, float d) { return {v.x + d, v.y, v.z}; }
    static glm::vec3 AddY(glm::vec3 v, float d) { return {v.x, v.y + d, v.z}; }
    static glm::vec3 AddZ(glm::vec3 v, float d) { return {v.x, v.y, v.z + d}; }

    static glm::vec3 SetX(glm::vec3 v, float c) { return {c, v.y, v.z}; }
    static glm::vec3 SetY(glm::vec3 v, float c) { return {v.x, c, v.z}; }
    static glm::vec3 SetZ(glm::vec3 v, float c) { return {v.x, v.y, c}; }

    // (v.x, v.z)
    static glm::vec2 XZ(glm::vec3 v) { return {v.x, v.z}; }
    static glm::vec2 ToVector2(glm::vec3 v) { return XZ(v); }
    // (p.x, 0, p.y)
    static glm::vec3 X0Z(glm::vec2 p) { return {p.x, 0.0f, p.y}; }
    // (p.x, y, p.y)
    static glm::vec3 ToVector3(glm::vec2 p, float y) { return {p.x, y, p.y}; }

    // Towards minus infinity; beyond the integer range a component saturates, NaN gives 0.
    static glm::ivec3 FloorToVector3Int(glm::vec3 v);
    static glm::ivec3 FloorToVector3Int(glm::vec3 v, float offset);

    // Each component to `digits` decimals (0 to 15; others are clamped), a midpoint going to the
    // even neighbour. The quaternion is not renormalised.
    static glm::vec3 Round(glm::vec3 v, int digits);
    static glm::quat Round(glm::quat q, int digits);
};

}  // namespace Pellrune::Tools::Extensions
