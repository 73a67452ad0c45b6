/*
 * Lets colours be members of stored records: each type converts implicitly from and to its glm
 * vector and pairs its members with names in Fields(). The float and byte forms are independent,
 * with no conversion or scaling between them.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include <glm/gtc/type_precision.hpp>
#include <glm/vec4.hpp>

#include "game/persistence/records/RecordFields.h"

// Colours as plain stored records: the engine's colour (four floats) and its 32-bit form (four bytes).
namespace Pellrune::Templates::Utils::SaveData::Types {

// A default colour is zero in alpha too, so it is transparent black, not opaque.
struct ColorSave {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    ColorSave() = default;
    ColorSave(const glm::vec4& color) : r(color.r), g(color.g), b(color.b), a(color.a) {}

    operator glm::vec4() const { return {r, g, b, a}; }

    // A new member has to be listed here as well; the equality below picks it up by itself, this
    // list does not.
    static constexpr auto Fields() {
        return std::tuple{Field("r", &ColorSave::r), Field("g", &ColorSave::g), Field("b", &ColorSave::b),
                          Field("a", &ColorSave::a)};
    }
    friend bool operator==(const ColorSave&, const ColorSave&) = default;
};

struct Color32Save {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    Color32Save() = default;
    Color32Save(const glm::u8vec4& color) : r(color.r), g(color.g), b(color.b), a(color.a) {}

    operator glm::u8vec4() const { return {r, g, b, a}; }

    static constexpr auto Fields() {
        return std::tuple{Field("r", &Color32Save::r), Field("g", &Color32Save::g),
                          Field("b", &Color32Save::b), Field("a", &Color32Save::a)};
    }
    friend bool operator==(const Color32Save&, const Color32Save&) = default;
};

}  // namespace Pellrune::Templates::Utils::SaveData::Types
