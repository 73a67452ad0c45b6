#pragma once

#include <tuple>

#include <glm/gtc/quaternion.hpp>

#include "game/persistence/records/RecordFields.h"

namespace Pellrune::Templates::Utils::SaveData::Types {

// A rotation as a plain stored record, converting both ways with the engine's quaternion.
struct QuaternionSave {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    QuaternionSave() = default;
    explicit QuaternionSave(float x_, float y_ = 0, float z_ = 0, float w_ = 0)
        : x(x_), y(y_), z(z_), w(w_) {}
    QuaternionSave(const glm::quat& q) : x(q.x), y(q.y), z(q.z), w(q.w) {}

    operator glm::quat() const { return glm::quat(w, x, y, z); }  // glm takes w first

    static constexpr auto Fields() {
        return std::tuple{Field("x", &QuaternionSave::x), Field("y", &QuaternionSave::y),
                          Field("z", &QuaternionSave::z), Field("w", &QuaternionSave::w)};
    }
    friend bool operator==(const QuaternionSave&, const QuaternionSave&) = default;
};

}  // namespace Pellrune::Templates::Utils::SaveData::Types
