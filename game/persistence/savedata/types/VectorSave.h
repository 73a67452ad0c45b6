/*
 * Lets vectors of two to four floats be members of stored records. Values pass in through implicit
 * constructors and out through conversion operators, so a record type can stand where a glm vector
 * is expected. Narrowing loses data for good: (1, 2, 3, 4) taken through Vector2Save comes back as
 * (1, 2, 0, 0).
 */
#pragma once

#include <cmath>
#include <tuple>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "game/persistence/records/RecordFields.h"

// Vectors as plain stored records. Each converts to and from the engine's 2-, 3- and 4-component
// vectors and the other two: missing components are 0, surplus ones are dropped.
namespace Pellrune::Templates::Utils::SaveData::Types {

// Declared ahead because Vector2Save's constructors take references to types that are defined
// further down.
struct Vector3Save;
struct Vector4Save;

struct Vector2Save {
    float x = 0;
    float y = 0;

    Vector2Save() = default;
    // Explicit, so a lone float never turns into a vector unasked; Vector2Save(3) is (3, 0).
    explicit Vector2Save(float x_, float y_ = 0) : x(x_), y(y_) {}
    Vector2Save(const glm::vec2& v) : x(v.x), y(v.y) {}
    Vector2Save(const glm::vec3& v) : x(v.x), y(v.y) {}
    Vector2Save(const glm::vec4& v) : x(v.x), y(v.y) {}
    // Only declared here: the bodies read members of types still incomplete at this point, so they
    // stand at the end of the header.
    Vector2Save(const Vector3Save& v);
    Vector2Save(const Vector4Save& v);

    operator glm::vec2() const { return {x, y}; }
    operator glm::vec3() const { return {x, y, 0}; }
    operator glm::vec4() const { return {x, y, 0, 0}; }

    static constexpr auto Fields() {
        return std::tuple{Field("x", &Vector2Save::x), Field("y", &Vector2Save::y)};
    }
    friend bool operator==(const Vector2Save&, const Vector2Save&) = default;
};

struct Vector3Save {
    float x = 0;
    float y = 0;
    float z = 0;

    Vector3Save() = default;
    explicit Vector3Save(float x_, float y_ = 0, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // z is not named here and so keeps its member initialiser, 0.
    Vector3Save(const glm::vec2& v) : x(v.x), y(v.y) {}
    Vector3Save(const glm::vec3& v) : x(v.x), y(v.y), z(v.z) {}
    Vector3Save(const glm::vec4& v) : x(v.x), y(v.y), z(v.z) {}
    // Each component rounded to `digits` decimals, ties to even.
    Vector3Save(const glm::vec3& v, int digits)
        : x(Round(v.x, digits)), y(Round(v.y, digits)), z(Round(v.z, digits)) {}
    Vector3Save(const Vector2Save& v) : x(v.x), y(v.y) {}
    Vector3Save(const Vector4Save& v);

    operator glm::vec2() const { return {x, y}; }
    operator glm::vec3() const { return {x, y, z}; }
    operator glm::vec4() const { return {x, y, z, 0}; }

    static constexpr auto Fields() {
        return std::tuple{Field("x", &Vector3Save::x), Field("y", &Vector3Save::y),
                          Field("z", &Vector3Save::z)};
    }
    friend bool operator==(const Vector3Save&, const Vector3Save&) = default;

private:
    // Scales up, rounds to a whole number and scales back, in double to limit the error. With 2
    // digits, 0.125 becomes 12.5, then 12, then 0.12, while 0.375 becomes 37.5, then 38, then
    // 0.38. nearbyint follows the current rounding mode, whose default sends ties to even.
    static float Round(float value, int digits) {
        const double scale = std::pow(10.0, digits);
        return static_cast<float>(std::nearbyint(static_cast<double>(value) * scale) / scale);
    }
};

struct Vector4Save {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    Vector4Save() = default;
    explicit Vector4Save(float x_, float y_ = 0, float z_ = 0, float w_ = 0) : x(x_), y(y_), z(z_), w(w_) {}
    // Widening leaves w at 0, not 1, which matters to code that treats the result as a homogeneous
    // point.
    Vector4Save(const glm::vec2& v) : x(v.x), y(v.y) {}
    Vector4Save(const glm::vec3& v) : x(v.x), y(v.y), z(v.z) {}
    Vector4Save(const glm::vec4& v) : x(v.x), y(v.y), z(v.z), w(v.w) {}
    Vector4Save(const Vector2Save& v) : x(v.x), y(v.y) {}
    Vector4Save(const Vector3Save& v) : x(v.x), y(v.y), z(v.z) {}

    operator glm::vec2() const { return {x, y}; }
    operator glm::vec3() const { return {x, y, z}; }
    operator glm::vec4() const { return {x, y, z, w}; }

    static constexpr auto Fields() {
        return std::tuple{Field("x", &Vector4Save::x), Field("y", &Vector4Save::y),
                          Field("z", &Vector4Save::z), Field("w", &Vector4Save::w)};
    }
    friend bool operator==(const Vector4Save&, const Vector4Save&) = default;
};

// Both larger types are complete from here on. `inline` is needed because the header may be
// included in several translation units, which would otherwise each define these constructors.
inline Vector2Save::Vector2Save(const Vector3Save& v) : x(v.x), y(v.y) {}
inline Vector2Save::Vector2Save(const Vector4Save& v) : x(v.x), y(v.y) {}
inline Vector3Save::Vector3Save(const Vector4Save& v) : x(v.x), y(v.y), z(v.z) {}

}  // namespace Pellrune::Templates::Utils::SaveData::Types
