#pragma once

#include <tuple>

#include "game/persistence/records/RecordFields.h"

namespace Quorvane::Data {

// A position as plain data; no part of the game keeps one.
struct Vector3Data {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;

    Vector3Data() = default;
    Vector3Data(float x, float y, float z) : X(x), Y(y), Z(z) {}

    static constexpr auto Fields() {
        using Pellrune::Templates::Utils::SaveData::Field;
        return std::tuple{Field("X", &Vector3Data::X), Field("Y", &Vector3Data::Y),
                          Field("Z", &Vector3Data::Z)};
    }
};

}  // namespace Quorvane::Data
