#pragma once

#include <cmath>
#include <concepts>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::tween {

// The kinds of value a tween can move.
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, glm::vec2> || std::same_as<T, glm::vec3> ||
    std::same_as<T, glm::vec4> || std::same_as<T, glm::quat>;

// The way from a start value to an end value. Progress 0 is the start and 1 the end, exactly;
// progress beyond 1 carries on (overshooting curves, incremental loops).
template <TweenValue T>
class TweenPath {
public:
    TweenPath() = default;
    TweenPath(const T& start, const T& end) : _start(start), _end(end), _delta(end - start) {}

    T At(float progress) const {
        if (progress == 0.0f)
            return _start;
        if (progress == 1.0f)
            return _end;
        return _start + _delta * progress;
    }
    // Units per second of a speed-based tween are measured along this.
    float Length() const {
        if constexpr (std::same_as<T, float>) {
            return std::abs(_delta);
        } else {
            return glm::length(_delta);
        }
    }

private:
    T _start{};
    T _end{};
    T _delta{};
};

// Rotations take the shortest way, about one fixed axis, so curves may overshoot and incremental
// loops keep turning. Length is in degrees.
template <>
class TweenPath<glm::quat> {
public:
    TweenPath() = default;
    TweenPath(const glm::quat& start, const glm::quat& end) : _start(start), _end(end) {
        const glm::quat near = glm::dot(start, end) < 0.0f ? -end : end;
        const glm::quat turn = near * glm::conjugate(start);
        const float halfSine = glm::length(glm::vec3(turn.x, turn.y, turn.z));
        if (halfSine > 1e-7f) {
            _angle = 2.0f * std::atan2(halfSine, turn.w);
            _axis = glm::vec3(turn.x, turn.y, turn.z) / halfSine;
        }
    }

    glm::quat At(float progress) const {
        if (progress == 0.0f)
            return _start;
        if (progress == 1.0f)
            return _end;
        return glm::normalize(glm::angleAxis(_angle * progress, _axis) * _start);
    }
    float Length() const { return glm::degrees(_angle); }

private:
    glm::quat _start{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat _end{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _axis{0.0f, 1.0f, 0.0f};
    float _angle = 0.0f;
};

}  // namespace engine::tween
