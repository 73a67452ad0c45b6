#pragma once

#include <type_traits>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace engine::input {

// An action's value: a 2D vector, or a scalar kept in x. As a float, a vector reads as its length;
// as a vector, a scalar reads as (value, 0).
struct ActionValue {
    glm::vec2 value{0.0f};
    bool isVector = false;

    template <class T>
    T As() const {
        if constexpr (std::is_same_v<T, float>)
            return isVector ? glm::length(value) : value.x;
        else if constexpr (std::is_same_v<T, glm::vec2>)
            return value;
        else if constexpr (std::is_same_v<T, bool>)
            return As<float>() >= 0.5f;
        else
            static_assert(std::is_same_v<T, float>, "actions read as float, bool or glm::vec2");
    }
};

}  // namespace engine::input
